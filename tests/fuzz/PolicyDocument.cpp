// The policy document as the server sends it, or as the cache keeps it. The consent screens format its texts, and the
// cache must read back what it wrote.

#include <cstdlib>

#include "Fuzzing.h"
#include "analytics/consent/UserAgreementContent.h"
#include "engine/core/Format.h"

namespace Orvane::Brel {
namespace {

/// What the agreement toast makes of one language's texts. A malformed format is the format's own error.
void Show(const LocalizedUserAgreementContent& language) {
    const UiElements& texts = language.uiElements;
    for (const Policy& policy : language.policies) {
        try {
            static_cast<void>(Format(texts.agree, policy.text));
            static_cast<void>(Format(texts.disagree, policy.text));
        } catch (const FormatError&) {
            continue;  // the format's own error
        }
    }
    try {
        static_cast<void>(Clock::Now().ToString(texts.timeFormat));
    } catch (const FormatError&) {
        return;  // the format's own error
    }
}

}  // namespace
}  // namespace Orvane::Brel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Orvane;
    using Brel::UserAgreementContent;
    Fuzzing::Sandbox sandbox;
    const std::string_view text = Fuzzing::Text(data, size);
    std::string cached;
    try {
        const auto content = UserAgreementContent::Parse(text, false);
        cached = content.ToJsonString();
        const Json document = Json::Parse(text);
        for (const auto& [code, language] : document.Members())
            Brel::Show(content.GetLocalizedUserAgreementContents(code));
    } catch (const JsonError&) {
        return 0;
    }
    if (UserAgreementContent::Parse(cached, true).ToJsonString() != cached) std::abort();
    return 0;
}
