/*
 * Turns the policy document into per-language texts and back into JSON. Parse reads each top-level
 * member as one language, and Policy::ReadJson accepts both spellings of a policy's type. A
 * JsonError in any policy leaves Parse without a result, since nothing here catches it.
 */
#include "analytics/consent/UserAgreementContent.h"

namespace Orvane::Brel {
namespace {

EUserAgreementType TypeNamed(const std::string& text) {
    if (text == "terms-of-service") return EUserAgreementType::TermsOfService;
    if (text == "privacy-policy") return EUserAgreementType::PrivacyPolicy;
    if (text == "push-notification") return EUserAgreementType::PushNotification;
    throw JsonError("Invalid userAgreementType : " + text);
}

}  // namespace

void Policy::ReadJson(const Json& json) {
    // A key that is absent leaves its member untouched, so the defaults of a new Policy stand.
    const auto read = [&json](std::string_view name, auto& member) {
        if (const Json* value = json.Find(name)) FromJson(*value, member);
    };
    std::string typeText;
    read("url", url);
    read("page", page);
    read("text", text);
    read("showRegion", showRegion);
    read("compulsory", compulsory);
    read("agreementType", agreementType);
    read("userAgreementType", typeText);
    // Comes after the number is read, so the text wins when both are present; an empty or absent
    // text keeps the number.
    if (!typeText.empty()) agreementType = TypeNamed(typeText);
}

// The type goes out under the key that ReadJson reads as a number: PrivacyPolicy is written as 1.
Json Policy::ToJson(JsonForm) const {
    return Json::Object({{"url", url},
                         {"page", page},
                         {"text", text},
                         {"showRegion", showRegion},
                         {"compulsory", compulsory},
                         {"agreementType", static_cast<int>(agreementType)}});
}

UserAgreementContent UserAgreementContent::Parse(std::string_view json, bool isFromCache) {
    const Json document = Json::Parse(json);
    UserAgreementContent content;
    content._isFromCache = isFromCache;
    for (const auto& [code, language] : document.Members())
        content._languages[code] = FromJson<LocalizedUserAgreementContent>(language);
    return content;
}

const LocalizedUserAgreementContent& UserAgreementContent::GetLocalizedUserAgreementContents(
    const std::string& code) const {
    if (!HasLocalizedUserAgreement(code))
        throw std::runtime_error("Could not find a userAgreement with localizationCode '" + code + "'");
    return _languages.at(code);
}

std::string UserAgreementContent::ToJsonString() const {
    // Only the languages are written; whether a document came from the cache is for the caller of
    // Parse to say.
    return ToJson(_languages).Dump();
}

}  // namespace Orvane::Brel
