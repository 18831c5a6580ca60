#pragma once

#include "analytics/consent/UserAgreementService.h"
#include "services/screens/Singleton.h"

namespace Orvane {

/// The game's answer to the question of country and language: "kr" or "en".
class LocalizationService final : public Brel::ILocalizationService {
public:
    std::string GetCountryCode() const override;
    std::string GetLocalizationCode() const override;
};

/// The run's one consent service, and the addresses of the policies.
class UserAgreementServiceCustomManager : public Common::Singleton<UserAgreementServiceCustomManager> {
public:
    /// Makes the service and loads the document, once a run: after a failure the document stays empty.
    Task<> Create();
    /// Null before Create.
    Brel::UserAgreementService* Service() { return _service ? &*_service : nullptr; }

    /// Empty while there is no document, or it has no such policy.
    std::string GetPrivacyPolicyUrl() const { return UrlOf(Brel::EUserAgreementType::PrivacyPolicy); }
    std::string GetTermsOfServiceUrl() const { return UrlOf(Brel::EUserAgreementType::TermsOfService); }

private:
    std::string UrlOf(Brel::EUserAgreementType type) const;

    std::optional<Brel::UserAgreementService> _service;
    std::optional<Brel::LocalizedUserAgreementContent> _content;
};

}  // namespace Orvane
