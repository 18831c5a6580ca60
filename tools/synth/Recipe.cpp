/*
 * Parses the text files that describe sounds. A line beginning with `sound` opens a recipe, and
 * each line after it names a voice and adds a phrase of notes to the latest recipe. The helpers
 * throw bare messages, to which `ReadRecipes` adds the file and line, so the first error ends the
 * reading.
 */
#include "Recipe.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace Orvane::Synth {
namespace {

/// Reads the "name=number" words that end a line into the variables that they name.
void ReadOptions(std::istream& line, const std::map<std::string, double*>& options) {
    for (std::string word; line >> word;) {
        const auto equals = word.find('=');
        const auto option = options.find(word.substr(0, equals));
        // Without an equals sign `substr` returns the whole word, so a bare "gain" would be found
        // in the map; the first test turns it away.
        if (equals == std::string::npos || option == options.end()) throw std::runtime_error("unknown option " + word);
        *option->second = std::stod(word.substr(equals + 1));
    }
}

/// Of a note of C major, such as "G4".
double Hertz(const std::string& note) {
    // The position in this string is the number of semitones above C, with dots holding the places
    // of the black keys.
    const auto semitone = std::string_view("C.D.EF.G.A.B").find(note.front());
    if (note.size() != 2 || note[0] == '.' || semitone == std::string_view::npos)
        throw std::runtime_error(note + " is no note of the game's key");
    // A4 is 440 Hz, and A stands at position 9. For G4 this gives 440 * 2^(-2/12), about 392 Hz;
    // for C5 the exponent is -9/12 + 1, about 523 Hz.
    return 440 * std::exp2((static_cast<double>(semitone) - 9) / 12 + (note[1] - '4'));
}

void ReadPhrase(const std::string& voice, std::istream& line, Recipe& recipe) {
    static const std::map<std::string, Voice> Voices{{"pluck", Voice::Pluck},
                                                     {"bell", Voice::Bell},
                                                     {"soft", Voice::Soft},
                                                     {"pad", Voice::Pad},
                                                     {"noise", Voice::Noise}};
    Note note;
    std::string melody;
    if (!Voices.contains(voice) || !(line >> note.start >> melody >> note.length))
        throw std::runtime_error("expected: voice start notes length");
    note.voice = Voices.at(voice);
    double step = 0.07;
    double repeat = 1;
    ReadOptions(line, {{"step", &step}, {"repeat", &repeat}, {"gain", &note.gain}, {"glide", &note.glide}});

    // `note.start` is not reset between rounds. From 0 with a step of 0.1, "C4,-,E4+G4" puts C4 at
    // 0 and both E4 and G4 at 0.2, and the next round begins at 0.3. A fractional `repeat` is
    // rounded up.
    for (int round = 0; round < repeat; ++round) {
        std::istringstream steps(melody);
        for (std::string chord; std::getline(steps, chord, ','); note.start += step) {
            std::istringstream pitches(chord);
            // A rest ends this loop without a note, while the outer loop still moves the start on
            // by one step.
            for (std::string pitch; std::getline(pitches, pitch, '+') && pitch != "-";) {
                note.hertz = Hertz(pitch);
                recipe.notes.push_back(note);
            }
        }
    }
}

}  // namespace

std::vector<Recipe> ReadRecipes(const std::filesystem::path& file) {
    std::ifstream text(file);
    if (!text) throw std::runtime_error(file.string() + ": cannot be read");
    std::vector<Recipe> recipes;
    int number = 0;
    for (std::string source; std::getline(text, source);) {
        // Counted before blank lines and comments are skipped, so that errors give the line as an
        // editor shows it.
        ++number;
        std::istringstream line(source);
        std::string word;
        if (!(line >> word) || word.front() == '#') continue;
        try {
            if (word == "sound") {
                // This reference holds only until the next `emplace_back` may move the recipes, so
                // phrase lines ask for `back()` anew.
                Recipe& recipe = recipes.emplace_back();
                line >> recipe.name;
                ReadOptions(line, {{"level", &recipe.level}, {"echo", &recipe.echo}, {"loop", &recipe.loop}});
            } else if (recipes.empty()) {
                throw std::runtime_error("expected: sound NAME");
            } else {
                ReadPhrase(word, line, recipes.back());
            }
        } catch (const std::exception& error) {
            throw std::runtime_error(file.string() + ':' + std::to_string(number) + ": " + error.what());
        }
    }
    return recipes;
}

}  // namespace Orvane::Synth
