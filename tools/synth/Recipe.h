#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Orvane::Synth {

enum class Voice { Pluck, Bell, Soft, Pad, Noise };

struct Note {
    Voice voice = Voice::Pluck;
    double start = 0;
    double length = 0;
    double hertz = 0;
    /// The pitch at its end, as a factor of the pitch at its start.
    double glide = 1;
    double gain = 1;
};

/// One sound as it is written in `assets/sounds/`; docs/sound.md has the format.
struct Recipe {
    std::string name;
    std::vector<Note> notes;
    /// The loudness of its loudest moment, in decibels below full scale.
    double level = -20;
    /// Seconds between repeats; 0 for a dry sound.
    double echo = 0;
    /// The length of a loop; 0 for a sound that ends.
    double loop = 0;
};

/// Throws std::runtime_error, naming file and line, at what it cannot read.
std::vector<Recipe> ReadRecipes(const std::filesystem::path& file);

}  // namespace Orvane::Synth
