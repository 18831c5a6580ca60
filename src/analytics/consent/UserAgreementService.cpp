/*
 * Keeps the player's decisions as JSON under one preferences key, with a copy in _states, and the
 * loaded document in _content. InitializeAsync matches the two by policy page and adds what is
 * missing. Every later decision goes through SetUserAgreementStateList, which stores the list and
 * raises the shared signal when the privacy answer flips. The questions about agreement need the
 * stored key as well as the states, so without it they answer no.
 */
#include "analytics/consent/UserAgreementService.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "platform/Preferences.h"

namespace Orvane::Brel {
namespace {

using States = std::vector<UserAgreementState>;

constexpr std::string_view StateKey = "BREL_USER_AGREEMENT:STATE";
constexpr const char* English = "en";
constexpr const char* EuropeanUnion = "eu";

struct Subscribers {
    Signal<bool> privacyChanged;
};

// A missing or blank entry reads as no states at all, not as an error.
States ReadStates() {
    const std::string text = Prefs::GetString(StateKey);
    return Strings::IsBlank(text) ? States() : FromJson<States>(Json::Parse(text));
}

void WriteStates(const States& states) {
    Prefs::SetString(StateKey, ToJson(states).Dump());
    Prefs::Save();
}

// Works on its own copy, since it erases the states that do not count. When none are left the
// answer is false, where all_of alone would say true; with two that count and one agreed, it is
// false too.
bool AllAgreed(States states, const std::function<bool(const UserAgreementState&)>& counts) {
    std::erase_if(states, std::not_fn(counts));
    return !states.empty() && std::ranges::all_of(states, &UserAgreementState::isAgreed);
}

}  // namespace

bool LocalizationUtils::IsEuCountry(std::string_view countryCode) {
    constexpr std::string_view Codes[] = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR",
                                          "DE", "GR", "HU", "IE", "IT", "LV", "LT", "LU", "MT", "NL",
                                          "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"};
    return std::ranges::count(Codes, Strings::ToUpper(countryCode)) > 0;
}

UserAgreementService::UserAgreementService(int gameId, std::shared_ptr<ILocalizationService> localization)
    : _repository(gameId), _localization(std::move(localization)) {}

Task<> UserAgreementService::InitializeAsync() {
    const LocalizedUserAgreementContent content = co_await GetOrFetchLocalizedUserAgreementContentsAsync();
    States states = ReadStates();
    const std::size_t storedCount = states.size();
    // Only adds: a stored decision is left untouched, and so is one whose policy is no longer in
    // the document. With pages 1 and 2 stored and 1, 2 and 3 in the document, just 3 is added,
    // with isAgreed false.
    for (const Policy& policy : content.policies)
        if (std::ranges::count(states, policy.page, &UserAgreementState::id) == 0)
            states.push_back(
                {.id = policy.page, .compulsory = policy.compulsory, .agreementType = policy.agreementType});
    // The list can only have grown, so comparing sizes is enough to tell whether anything needs
    // storing.
    if (states.size() > storedCount) WriteStates(states);
    _states = std::move(states);
}

Task<LocalizedUserAgreementContent> UserAgreementService::GetOrFetchLocalizedUserAgreementContentsAsync() {
    try {
        if (!_content) _content = co_await _repository.GetOrFetchUserAgreementContentAsync();
    } catch (const std::exception& error) {
        Log::Warning(
            Format("failed to fetchUserAgreementContent: try to use fallback data. exception: {0}", error.what()));
        // Covers every failure of the fetch, from the connection to the parsing. If the shipped
        // copy is missing too, its AssetError goes on to the caller.
        _content = UserAgreementContentRepository::LoadFallback();
    }
    co_return _content->GetLocalizedUserAgreementContents(GetLocalizationCode(*_content));
}

std::string UserAgreementService::GetLocalizationCode(const UserAgreementContent& content) const {
    // The country is decided first and outranks the language: country "FR" with language "fr"
    // gives "eu", not "fr".
    if (LocalizationUtils::IsEuCountry(_localization->GetCountryCode())) return EuropeanUnion;
    std::string code = Strings::ToLower(_localization->GetLocalizationCode());
    if (content.HasLocalizedUserAgreement(code)) return code;
    Log::Warning(
        "UserAgreementService.GetLocalizationCode: User agreement content not found for the localization code '" +
        code + "'. Falling back to English.");
    return content.HasLocalizedUserAgreement(English) ? English : code;
}

const States& UserAgreementService::GetUserAgreementStateList() {
    if (!_states) _states = ReadStates();
    return *_states;
}

void UserAgreementService::SetUserAgreementStateList(States states) {
    // Has to be read before _states is replaced, or there would be no old answer to compare with.
    const bool before = IsAgreedToPrivacyCollection();
    _states = std::move(states);
    WriteStates(*_states);
    // Comes after WriteStates, because IsAgreedTo is false while the key does not exist, and a
    // first agreement would go unnoticed. As the two answers differ here, !before is the new one.
    if (IsAgreedToPrivacyCollection() != before) ChangedPrivacyCollectionAgreement().Raise(!before);
}

bool UserAgreementService::IsAgreedToCompulsoryPolicies() {
    return Prefs::HasKey(StateKey) && AllAgreed(GetUserAgreementStateList(), &UserAgreementState::compulsory);
}

bool UserAgreementService::IsAgreedTo(EUserAgreementType type) {
    return Prefs::HasKey(StateKey) &&
           AllAgreed(GetUserAgreementStateList(), [type](const auto& state) { return state.agreementType == type; });
}

void UserAgreementService::Decide(EUserAgreementType type, bool isAgreed) {
    // A copy, not a reference: changing the held list directly would make
    // SetUserAgreementStateList see the new answer as the old one too, and the signal would not be
    // raised.
    States states = GetUserAgreementStateList();
    for (UserAgreementState& state : states) {
        if (state.agreementType != type) continue;
        state.isAgreed = isAgreed;
        state.agreedAt = Clock::UtcNow();
    }
    SetUserAgreementStateList(std::move(states));
}

Signal<bool>& UserAgreementService::ChangedPrivacyCollectionAgreement() {
    // One signal for all services, so a subscriber need not know which of them makes the change.
    return Global<Subscribers>().privacyChanged;
}

void UserAgreementService::ClearAll() {
    _states.reset();
    // Deleted before ClearCache, whose Save then stores this removal along with its own.
    Prefs::DeleteKey(StateKey);
    UserAgreementContentRepository::ClearCache();
}

}  // namespace Orvane::Brel
