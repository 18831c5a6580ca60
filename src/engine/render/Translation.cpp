/*
 * Holds the present language in one Global, with a revision by which texts notice a change.
 */
#include "engine/render/Translation.h"

#include "engine/core/Global.h"

namespace Orvane::Translation {
namespace {

struct Language {
    std::function<std::string(const std::string&)> translate;
    Font font = Font::Latin;
    int revision = 0;
};

}  // namespace

void SetLanguage(std::function<std::string(const std::string& key)> translate, Font font) {
    // The old revision is read before the assignment, so it goes up even if the same language is
    // set again.
    Global<Language>() = {std::move(translate), font, Revision() + 1};
}

std::string Translate(const std::string& key) {
    const auto& translate = Global<Language>().translate;
    return translate ? translate(key) : key;
}

Font CurrentFont() {
    return Global<Language>().font;
}

int Revision() {
    return Global<Language>().revision;
}

}  // namespace Orvane::Translation
