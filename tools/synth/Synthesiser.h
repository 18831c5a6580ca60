#pragma once

#include <filesystem>
#include <vector>

#include "Recipe.h"

namespace Orvane::Synth {

/// The samples of a recipe, from -1 to 1, at its level and never near clipping.
std::vector<double> Render(const Recipe& recipe);

void WriteWave(const std::filesystem::path& file, const std::vector<double>& samples);

}  // namespace Orvane::Synth
