#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Orvane {

/// A text taken apart into its characters and what its tags say of each. What is no known tag stays as it is written.
struct RichText {
    struct Style {
        std::optional<Color> color;
        /// In font sizes.
        float scale = 1;
        /// An index into `links`, or -1.
        int link = -1;
        bool bold = false;
        bool underlined = false;
    };
    struct Character {
        char32_t code;
        Style style;
    };

    /// Stands for a "<" that begins no tag.
    static constexpr std::string_view EscapedBracket = "<lt>";

    /// Takes the place of what it held. `fontSize` is what absolute sizes are measured against.
    void Parse(std::string_view text, float fontSize, bool withTags);

    std::vector<Character> characters;
    std::vector<std::string> links;
};

}  // namespace Orvane
