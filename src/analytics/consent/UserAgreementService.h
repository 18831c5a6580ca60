#pragma once

#include <memory>

#include "analytics/consent/UserAgreementContentRepository.h"
#include "engine/core/Signal.h"

namespace Orvane::Brel {

/// The player's decision on one policy.
struct UserAgreementState {
    int id = 0;  ///< The policy's page.
    bool compulsory = false;
    bool isAgreed = false;
    DateTime agreedAt{0, DateTimeKind::Utc};  ///< Of the last decision, either way.
    EUserAgreementType agreementType = EUserAgreementType::TermsOfService;
    ORVANE_DESCRIBE(UserAgreementState, id, compulsory, isAgreed, agreedAt, agreementType)
};

/// Says which version of the policies the player gets.
class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;
    virtual std::string GetCountryCode() const = 0;
    virtual std::string GetLocalizationCode() const = 0;
};

namespace LocalizationUtils {
/// The European Union and the United Kingdom, in either case.
bool IsEuCountry(std::string_view countryCode);
}  // namespace LocalizationUtils

/// Loads the policies in the player's language, and keeps the player's decisions in the preferences.
class UserAgreementService {
public:
    UserAgreementService(int gameId, std::shared_ptr<ILocalizationService> localization);

    /// Loads the document and stores an undecided state for each policy that has none.
    Task<> InitializeAsync();
    /// From the server or else the shipped copy; either is asked only once.
    Task<LocalizedUserAgreementContent> GetOrFetchLocalizedUserAgreementContentsAsync();

    const std::vector<UserAgreementState>& GetUserAgreementStateList();
    void SetUserAgreementStateList(std::vector<UserAgreementState> states);

    /// Each is true when there are such policies and the player has agreed to all of them.
    bool IsAgreedToCompulsoryPolicies();
    bool IsAgreedToPrivacyCollection() { return IsAgreedTo(EUserAgreementType::PrivacyPolicy); }
    bool IsAgreedToPushNoti() { return IsAgreedTo(EUserAgreementType::PushNotification); }

    void SetPrivacyPolicyCollectionAgreement(bool isAgreed) { Decide(EUserAgreementType::PrivacyPolicy, isAgreed); }
    void SetPushNotiAgreement(bool isAgreed) { Decide(EUserAgreementType::PushNotification, isAgreed); }

    /// Raised with the new answer when any service's change flips IsAgreedToPrivacyCollection.
    static Signal<bool>& ChangedPrivacyCollectionAgreement();

    /// Forgets every decision, and the cached document.
    void ClearAll();

private:
    /// The language of `content` to show: the player's, else English.
    std::string GetLocalizationCode(const UserAgreementContent& content) const;
    bool IsAgreedTo(EUserAgreementType type);
    void Decide(EUserAgreementType type, bool isAgreed);

    UserAgreementContentRepository _repository;
    std::shared_ptr<ILocalizationService> _localization;
    std::optional<UserAgreementContent> _content;
    std::optional<std::vector<UserAgreementState>> _states;
};

}  // namespace Orvane::Brel
