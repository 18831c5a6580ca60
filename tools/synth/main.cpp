/*
 * Renders every recipe in the given files to a WAV file in the output folder. It stops at the
 * first error, and sounds written before that stay.
 */
#include <iostream>
#include <set>
#include <span>

#include "Synthesiser.h"

int main(int count, char** words) {
    using namespace Orvane::Synth;
    if (count < 3) {
        std::cerr << "Usage: synth OUTPUT-FOLDER RECIPE-FILE...\n";
        return 2;
    }
    std::string current;
    try {
        const std::filesystem::path folder = words[1];
        std::filesystem::create_directories(folder);
        // Shared by all recipe files, because their sounds go to one folder and a repeated name
        // would overwrite the earlier sound.
        std::set<std::string> names;
        for (const char* file : std::span(words + 2, words + count)) {
            // An error while reading the next file must not be blamed on the last recipe of the
            // previous one.
            current.clear();
            for (const Recipe& recipe : ReadRecipes(file)) {
                current = recipe.name + ": ";
                if (!names.insert(recipe.name).second) throw std::runtime_error("there are two of that name");
                WriteWave(folder / (recipe.name + ".wav"), Render(recipe));
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "synth: " << current << error.what() << '\n';
        return 1;
    }
}
