/*
 * These tests check that the sound clips are usable and that playback keeps time and limits
 * repeats. The first decodes the clip files themselves and looks at their samples. The other two
 * open the mixer under a chosen SDL driver, then step the engine's time and ask what still plays.
 */
#include <cstring>

#include "engine/audio/AudioSource.h"
#include "engine/audio/WaveFormat.h"
#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "support/engine/EngineTest.h"

namespace Orvane {
namespace {

using AudioTest = EngineTest;

// Cuts off the header and copies the rest into 16-bit samples. An asset shorter than its header
// makes substr throw.
std::vector<std::int16_t> SamplesOf(const AudioClip& clip) {
    const std::string bytes = Assets::Read(clip.AssetName()).substr(WaveFormat::HeaderBytes);
    std::vector<std::int16_t> samples(bytes.size() / WaveFormat::BytesPerSample);
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    return samples;
}

TEST_F(AudioTest, EveryClipIsAudibleLeavesHeadroomAndEndsWhereItBegins) {
    // Without clips the loop below would pass having checked nothing.
    ASSERT_FALSE(AudioClip::All().empty());
    for (const AudioClip& clip : AudioClip::All()) {
        SCOPED_TRACE(clip.Name());
        const auto samples = SamplesOf(clip);
        const auto [low, high] = std::ranges::minmax(samples);
        EXPECT_GT(high, 1500);
        // Negating a 16-bit value yields an int, so even -32768 has its positive here. The limit
        // is half of full scale, about -6 dB.
        EXPECT_LT(std::max(-low, int{high}), 16384);
        EXPECT_NEAR(samples.front(), samples.back(), 300) << "it would click";
    }
    EXPECT_GE(AudioClip::Find("b_bgm_lobby").Length(), 30);
    EXPECT_GE(AudioClip::Find("b_bgm_ingame").Length(), 30);
}

TEST_F(AudioTest, ASourcePlaysForItsClipsLengthWithOrWithoutADevice) {
    for (const bool device : {false, true}) {
        // An unknown driver name makes opening fail, and the source must still keep its time.
        setenv("SDL_AUDIODRIVER", device ? "dummy" : "none-such", 1);
        ASSERT_EQ(AudioMixer::Get().OpenDevice(), device);
        auto& source = Node::Create("source").Add<AudioSource>();
        source.clip = AudioClip::Find("ui_star");
        source.Play();
        // The two checks fall 0.05 s before and 0.05 s after the clip's end.
        StepSeconds(source.clip.Length() - 0.05f);
        EXPECT_TRUE(source.IsPlaying());
        StepSeconds(0.1f);
        EXPECT_FALSE(source.IsPlaying());

        source.loop = true;
        source.Play();
        StepSeconds(2);
        EXPECT_TRUE(source.IsPlaying());
        source.SetNodeActive(false);
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(AudioTest, AVolleyCannotPileOneEffectUp) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(AudioMixer::Get().OpenDevice());
    const auto play = [](std::string_view name, AudioGroup group = AudioGroup::Effects) {
        return AudioMixer::Get().Play(AudioClip::Find(name), group, 1, false).has_value();
    };
    // The combo sound comes again with every block that breaks.
    const double start = Time::Unscaled();
    const float seconds = AudioClip::Find("a_combo_20").Length();
    // The fourth attempt comes at 0.15 s and is refused only while the first sound still rings.
    ASSERT_GT(seconds, 0.3f);

    // Ten blocks break in one frame: one sound, not ten in step. Other effects and music are not held back.
    EXPECT_TRUE(play("a_combo_20"));
    EXPECT_FALSE(play("a_combo_20"));
    EXPECT_TRUE(play("a_block_break"));
    EXPECT_TRUE(play("a_combo_20", AudioGroup::Music));
    // One every few frames: three ring at once, and the next waits until the first has ended.
    StepSeconds(0.05f);
    EXPECT_TRUE(play("a_combo_20"));
    StepSeconds(0.05f);
    EXPECT_TRUE(play("a_combo_20"));
    StepSeconds(0.05f);
    EXPECT_FALSE(play("a_combo_20"));
    // Steps to 0.02 s past the first sound's end. The second began 0.05 s after it and still
    // rings, so just one place is free.
    StepSeconds(static_cast<float>(start + seconds - Time::Unscaled()) + 0.02f);
    EXPECT_TRUE(play("a_combo_20"));
}

}  // namespace
}  // namespace Orvane
