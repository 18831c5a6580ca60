#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/core/JsonMapping.h"

// The policy document: the texts of the game's policies in every language that it has.
namespace Orvane::Brel {

enum class EUserAgreementType { TermsOfService, PrivacyPolicy, PushNotification };

struct Policy {
    /// Of the full text; empty when there is none.
    std::string url;
    /// The policy's id, under which the player's decision is stored.
    int page = 0;
    std::string text;
    std::string showRegion;
    bool compulsory = false;
    EUserAgreementType agreementType = EUserAgreementType::TermsOfService;

    /// Reads the type as the server's text "userAgreementType" or as the cache's number, and writes the number.
    void ReadJson(const Json& json);
    Json ToJson(JsonForm) const;
};

/// The texts of the consent screens. `agree` and `disagree` are formats for a policy's text.
struct UiElements {
    std::string title;
    std::string allAgree;
    std::string start;
    std::string agree;
    std::string disagree;
    std::string againSetting;
    std::string timeFormat;
    std::string fontName;
    ORVANE_DESCRIBE(UiElements, title, allAgree, start, agree, disagree, againSetting, timeFormat, fontName)
};

struct LocalizedUserAgreementContent {
    UiElements uiElements;
    std::vector<Policy> policies;
    ORVANE_DESCRIBE(LocalizedUserAgreementContent, uiElements, policies)
};

class UserAgreementContent {
public:
    /// Throws JsonError.
    static UserAgreementContent Parse(std::string_view json, bool isFromCache);

    bool IsFromCache() const { return _isFromCache; }
    bool HasLocalizedUserAgreement(const std::string& code) const { return _languages.contains(code); }
    /// Throws std::runtime_error for a code that the document lacks.
    const LocalizedUserAgreementContent& GetLocalizedUserAgreementContents(const std::string& code) const;
    std::string ToJsonString() const;

private:
    std::map<std::string, LocalizedUserAgreementContent> _languages;
    bool _isFromCache = false;
};

}  // namespace Orvane::Brel
