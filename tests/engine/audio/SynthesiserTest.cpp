/*
 * These tests read the sound recipes, render them and measure the result, so a recipe that is too
 * loud, harsh, out of tune or badly looped fails by name. Small helpers turn samples into loudness
 * in decibels or into a spectrum, and the tests set limits on those figures. The parser is tried
 * on short texts written to a temporary file. The last test searches code and assets for sound
 * names and looks each one up among the recipes.
 */
#include <complex>
#include <fstream>
#include <numbers>
#include <regex>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/audio/WaveFormat.h"
#include "support/engine/EngineTest.h"
#include "synth/Synthesiser.h"

namespace Orvane::Synth {
namespace {

const std::filesystem::path Source = ORVANE_SOURCE_DIR;
// Held as a double so that divisions and products with it are not cut to whole numbers.
constexpr double Rate = WaveFormat::SampleRate;

// The order in which a directory is listed is unspecified, so callers look recipes up by name and
// not by position.
std::vector<Recipe> AllRecipes() {
    std::vector<Recipe> recipes;
    for (const auto& entry : std::filesystem::directory_iterator(Source / "assets/sounds"))
        std::ranges::move(ReadRecipes(entry.path()), std::back_inserter(recipes));
    return recipes;
}

std::vector<Recipe> ReadText(const std::string& text) {
    // Tests run side by side, in this build and in others: each reads a file of its own.
    const auto file = std::filesystem::temp_directory_path() / fmt::format("synthesiser-test-{}.txt", getpid());
    // The unnamed stream is closed at the end of this statement, so the text is on disk before it
    // is read. Opening it also empties a file left by an earlier call whose reading threw.
    std::ofstream(file) << text;
    auto recipes = ReadRecipes(file);
    std::filesystem::remove(file);
    return recipes;
}

// Full scale, 1, is 0 dB and half of it about -6 dB. An amplitude of zero gives minus infinity.
double Decibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

/// The loudness of its loudest 50 ms, as the synthesiser levels it.
double LoudestDecibels(const std::vector<double>& samples) {
    // The window slides one sample at a time: the new sample's square is added and the one that
    // drops out is subtracted, so the cost does not grow with the window's length.
    const std::size_t window = static_cast<std::size_t>(0.05 * Rate);
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
        loudest = std::max(loudest, energy);
    }
    // The factor is 10, not 20, as energy is already squared: a steady 0.1 has a mean square of
    // 0.01, or -20 dB. A sound shorter than the window is still divided by the whole window and so
    // counts as quieter.
    return 10 * std::log10(loudest / static_cast<double>(window));
}

// Averages over the whole sound, pauses included, which suits music better than a single loud
// moment. The samples must not be empty, or the division has no meaning.
double MeanDecibels(const std::vector<double>& samples) {
    double energy = 0;
    for (const double sample : samples) energy += sample * sample;
    return 10 * std::log10(energy / static_cast<double>(samples.size()));
}

// A recursive fast Fourier transform, done in place. The size must be a power of two, since the
// values are halved until one is left. For 1, 2, 3, 4 the even half becomes 4, -2 and the odd half
// 6, -2, which join to 10, -2+2i, -2, -2-2i.
void Transform(std::vector<std::complex<double>>& values) {
    const std::size_t count = values.size();
    if (count == 1) return;
    std::vector<std::complex<double>> even(count / 2), odd(count / 2);
    for (std::size_t i = 0; i < count / 2; ++i) even[i] = values[2 * i], odd[i] = values[2 * i + 1];
    Transform(even);
    Transform(odd);
    for (std::size_t i = 0; i < count / 2; ++i) {
        // Each odd term is turned by its share of a circle. The same product serves two results,
        // added for the lower half and subtracted for the upper.
        const auto turned = std::polar(1.0, -2 * std::numbers::pi * static_cast<double>(i) / count) * odd[i];
        values[i] = even[i] + turned;
        values[i + count / 2] = even[i] - turned;
    }
}

/// The energy of the whole sound by frequency: {hertz, energy} in steps of a bin.
std::vector<std::pair<double, double>> Spectrum(const std::vector<double>& samples) {
    // The transform needs a power of two, so the sound is padded with silence to the next one.
    // This narrows the bins but moves no frequency.
    std::size_t count = 1;
    while (count < samples.size()) count *= 2;
    std::vector<std::complex<double>> values(samples.begin(), samples.end());
    values.resize(count);
    Transform(values);
    std::vector<std::pair<double, double>> spectrum;
    // Bin 0 is left out because it holds the constant offset, and the upper half because it
    // mirrors the lower for real samples.
    for (std::size_t i = 1; i < count / 2; ++i) spectrum.emplace_back(Rate * i / count, std::norm(values[i]));
    return spectrum;
}

double ShareAbove(double hertz, const std::vector<std::pair<double, double>>& spectrum) {
    double above = 0;
    double all = 0;
    // Despite its name, all gathers just what is not above the limit, hence the sum in the
    // divisor. Energies of 1 above and 3 below give 0.25. Silence gives NaN, which fails the
    // callers' comparisons.
    for (const auto& [frequency, energy] : spectrum) (frequency > hertz ? above : all) += energy;
    return above / (above + all);
}

TEST(SynthesiserTest, RecipesAreReadAndMistakesNamedByTheirLine) {
    const auto recipes = ReadText(
        "# a comment\n"
        "sound one level=-24 echo=0.1\n"
        "  bell 0.5 C5,-,E5+G5 0.2 step=0.1 repeat=2 glide=0.5\n");
    ASSERT_EQ(recipes.size(), 1u);
    EXPECT_EQ(recipes[0].name, "one");
    EXPECT_EQ(recipes[0].level, -24);
    // With a step of 0.1 the pattern takes 0.3 s: C5 at 0.5, a rest at 0.6, the chord at 0.7, and
    // the second round from 0.8. Rounding to milliseconds and whole hertz lets the pairs be
    // compared exactly.
    std::vector<std::pair<double, double>> notes;
    for (const Note& note : recipes[0].notes)
        notes.emplace_back(std::round(note.start * 1000) / 1000, std::round(note.hertz));
    // A rest takes its step, a chord sounds at once, and the second round follows the first.
    EXPECT_THAT(notes, testing::ElementsAre(std::pair(0.5, 523.), std::pair(0.7, 659.), std::pair(0.7, 784.),
                                            std::pair(0.8, 523.), std::pair(1.0, 659.), std::pair(1.0, 784.)));
    EXPECT_EQ(recipes[0].notes[0].glide, 0.5);

    // F#4 is a real note outside the key and H4 no note at all, so their messages differ. The last
    // text opens with an empty line, which must still be counted.
    const std::pair<std::string, std::string> mistakes[] = {
        {"sound x\n  pluck 0 F#4 0.1\n", ":2: F#4 is no note of the game's key"},
        {"sound x\n  pluck 0 H4 0.1\n", ":2: H4 is no note"},
        {"sound x\n  square 0 C4 0.1\n", ":2: expected: voice start notes length"},
        {"sound x\n  pluck 0 C4\n", ":2: expected: voice start notes length"},
        {"sound x loud=3\n", ":1: unknown option loud=3"},
        {"\n  pluck 0 C4 0.1\n", ":2: expected: sound NAME"},
    };
    for (const auto& [text, message] : mistakes) {
        SCOPED_TRACE(text);
        try {
            ReadText(text);
            ADD_FAILURE() << "it was read";
        } catch (const std::runtime_error& error) {
            // Only a part of the message is compared, so whatever stands before the line number
            // does not matter.
            EXPECT_THAT(error.what(), testing::HasSubstr(message));
        }
    }
}

TEST(SynthesiserTest, EverySoundLeavesHeadroomAndStartsAndEndsInSilence) {
    const auto recipes = AllRecipes();
    // Guards against a wrong folder, with which the loop would check little or nothing.
    ASSERT_GT(recipes.size(), 50u);
    for (const Recipe& recipe : recipes) {
        SCOPED_TRACE(recipe.name);
        const auto samples = Render(recipe);
        double peak = 0;
        double sum = 0;
        for (const double sample : samples) peak = std::max(peak, std::abs(sample)), sum += sample;
        // Room for several at once, and never so quiet that it is lost.
        EXPECT_LT(Decibels(peak), -6);
        EXPECT_GT(Decibels(peak), -30);
        EXPECT_LT(std::abs(sum / static_cast<double>(samples.size())), 1e-3) << "it has an offset";
        // A loop runs on into its own start and need not be silent there; its join has a test of
        // its own.
        if (recipe.loop > 0) continue;
        EXPECT_LT(std::abs(samples.front()), 1e-3);
        EXPECT_LT(std::abs(samples.back()), 1e-3);
        // Looks at the first half millisecond. The projection compares by size but the sample
        // comes back with its sign, so abs is needed again below.
        const auto onset = std::ranges::max(samples | std::views::take(static_cast<int>(Rate / 2000)), {},
                                            [](double sample) { return std::abs(sample); });
        EXPECT_LT(std::abs(onset), peak / 3) << "it starts with a click";
    }
}

TEST(SynthesiserTest, EffectsAreEvenlyLoudAndTheMusicSitsBelowThem) {
    std::vector<double> effects;
    std::vector<std::pair<std::string, double>> music;
    for (const Recipe& recipe : AllRecipes()) {
        const auto samples = Render(recipe);
        // Loops of 30 seconds or more count as music and are judged by their mean. Shorter loops
        // are treated as effects and judged by their loudest moment.
        if (recipe.loop >= 30)
            music.emplace_back(recipe.name, MeanDecibels(samples));
        else
            effects.push_back(LoudestDecibels(samples));
        if (recipe.loop < 30) {
            EXPECT_GT(effects.back(), -30) << recipe.name;
            EXPECT_LT(effects.back(), -16) << recipe.name;
        }
    }
    std::ranges::sort(effects);
    // The median keeps a few very loud or quiet effects from shifting the mark. With a median of
    // -22 dB, the music has to average below -28 dB.
    const double median = effects[effects.size() / 2];
    ASSERT_EQ(music.size(), 2u);
    for (const auto& [name, decibels] : music) EXPECT_LT(decibels, median - 6) << name;
}

TEST(SynthesiserTest, LoopsAreLongAndJoinWithoutAStep) {
    int music = 0;
    for (const Recipe& recipe : AllRecipes()) {
        if (recipe.loop == 0) continue;
        SCOPED_TRACE(recipe.name);
        const auto samples = Render(recipe);
        // The condition adds 1 or 0, so music counts the tracks that have both the name and the
        // length.
        music += recipe.name.starts_with("b_bgm_") && samples.size() >= 30 * Rate;
        // Across the join the wave moves no further, and turns no sharper, than anywhere inside.
        double step = 0;
        // The turn is the second difference, the change between two neighbouring steps: 0.1, 0.2,
        // 0.3 gives 0, while 0.1, 0.2, 0.1 gives 0.2.
        double turn = 0;
        // Starts at 2 because the turn reaches two samples back. The step between the first two
        // samples goes uncounted, which can only make the limit stricter.
        for (std::size_t i = 2; i < samples.size(); ++i) {
            step = std::max(step, std::abs(samples[i] - samples[i - 1]));
            turn = std::max(turn, std::abs(samples[i] - 2 * samples[i - 1] + samples[i - 2]));
        }
        // Two turns span the join, one centred on the last sample and one on the first, so both
        // are checked.
        const double last = samples.back(), beforeLast = samples[samples.size() - 2];
        EXPECT_LE(std::abs(samples[0] - last), step);
        EXPECT_LE(std::abs(samples[0] - 2 * last + beforeLast), turn);
        EXPECT_LE(std::abs(samples[1] - 2 * samples[0] + last), turn);
    }
    EXPECT_EQ(music, 2) << "the lobby's and the board's music, of 30 seconds at least";
}

TEST(SynthesiserTest, VoicesAreInTuneAndMellow) {
    for (const std::string voice : {"pluck", "bell", "soft", "pad"}) {
        SCOPED_TRACE(voice);
        const auto samples = Render(ReadText("sound x\n  " + voice + " 0 A4 0.5\n").front());
        const auto spectrum = Spectrum(samples);
        // The strongest bin must lie at the pitch of A4. For a sound of half a second or more the
        // bins are at most 2 Hz apart, so a tolerance of 3 Hz leaves room for one bin.
        EXPECT_NEAR(std::ranges::max(spectrum, {}, &std::pair<double, double>::second).first, 440, 3);
        EXPECT_LT(ShareAbove(5 * 440, spectrum), 0.01) << "it is harsh";
    }
    // What a volley repeats hundreds of times.
    for (const std::string name : {"a_shoot_ball", "a_hit_block", "a_hit_invincible", "a_hit_spread", "a_hit_laser",
                                   "a_block_break", "a_combo_5", "a_combo_20", "common_button"}) {
        // The list is kept in a variable because the iterator found below points into it.
        const auto recipes = AllRecipes();
        const auto recipe = std::ranges::find(recipes, name, &Recipe::name);
        ASSERT_NE(recipe, recipes.end()) << name;
        EXPECT_LT(ShareAbove(5000, Spectrum(Render(*recipe))), 0.01) << name;
    }
}

/// Names of sounds begin with a_ on the board and with b_, ui_ or common_ elsewhere. In templates they are the values
/// of the attributes that name a clip.
TEST(SynthesiserTest, EveryNamedSoundHasARecipe) {
    std::set<std::string> recipes;
    for (const Recipe& recipe : AllRecipes()) recipes.insert(recipe.name);
    // Any quoted text in the code with this shape counts as a sound's name, so one used for
    // something else would fail the test too.
    const std::regex inCode(R"re("((?:a|b|ui|common)_[a-z0-9_]+)")re");
    // Some of these attributes may hold a plain true or false; the collector drops those values.
    const std::regex inTemplates(R"re(\b(?:clipName|clip|sound|[A-Za-z]+SoundString)="([a-z][a-z0-9_]*)")re");

    std::set<std::string> named;
    const auto collect = [&](const std::filesystem::path& folder, const std::regex& pattern) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            std::stringstream text;
            text << std::ifstream(entry.path()).rdbuf();
            // The match iterator refers to this string and does not copy it, so it has to outlive
            // the loop.
            const std::string content = text.str();
            for (std::sregex_iterator match(content.begin(), content.end(), pattern), end; match != end; ++match)
                if ((*match)[1] != "true" && (*match)[1] != "false") named.insert((*match)[1]);
        }
    };
    collect(Source / "src", inCode);
    collect(Source / "assets/resources", inTemplates);
    collect(Source / "assets/pieces", inTemplates);
    // Names known to be in use prove that the search still works; if it found nothing, the loop
    // below would pass unnoticed.
    EXPECT_THAT(named, testing::IsSupersetOf({"a_hit_block", "b_bgm_lobby", "b_bgm_ingame", "ui_win", "ui_eat",
                                              "a_bigball_loop", "common_button"}));
    // The check runs one way: a recipe that nothing names is not reported.
    for (const std::string& name : named) EXPECT_TRUE(recipes.contains(name)) << name << " has no recipe";
}

}  // namespace
}  // namespace Orvane::Synth
