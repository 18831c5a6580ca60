// Rich text, and a nickname put into it. Any text parses; an escaped one shows every character as it was typed, with
// no colour, size, link or other style of its own.

#include "engine/render/RichText.h"

#include <cstdlib>

#include "Fuzzing.h"
#include "engine/render/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Orvane;
    const std::string_view text = Fuzzing::Text(data, size);
    constexpr float FontSize = 40;
    Fuzzing::Sandbox sandbox;

    RichText rich;
    rich.Parse(text, FontSize, true);
    for (const RichText::Character& character : rich.characters)
        if (character.style.link >= static_cast<int>(rich.links.size())) std::abort();

    RichText typed, shown;
    typed.Parse(text, FontSize, false);
    shown.Parse(Text::Escape(text), FontSize, true);
    if (!shown.links.empty() || shown.characters.size() != typed.characters.size()) std::abort();
    for (std::size_t i = 0; i < typed.characters.size(); ++i) {
        const RichText::Style& style = shown.characters[i].style;
        if (shown.characters[i].code != typed.characters[i].code || style.color || style.scale != 1 ||
            style.link != -1 || style.bold || style.underlined)
            std::abort();
    }
    return 0;
}
