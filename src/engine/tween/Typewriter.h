#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"

namespace Orvane {

/// The stages of typing out a rich text. Every stage has all the tags, so each is well formed.
class Typewriter {
public:
    /// With `scramble`, characters of that text stand in for those yet to come.
    explicit Typewriter(std::string_view message, std::string_view scramble = {});

    /// The text with `progress` (0 to 1) of its characters typed.
    std::string At(float progress);

private:
    /// Whole tags and whole characters.
    std::vector<std::string> _pieces, _scramble;
    RandomSource _random;
};

}  // namespace Orvane
