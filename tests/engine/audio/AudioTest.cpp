#include <cstring>

#include "engine/audio/AudioSource.h"
#include "engine/audio/WaveFormat.h"
#include "engine/core/Assets.h"
#include "engine/scene/Node.h"
#include "support/engine/EngineTest.h"

namespace Orvane {
namespace {

using AudioTest = EngineTest;

std::vector<std::int16_t> SamplesOf(const AudioClip& clip) {
    const std::string bytes = Assets::Read(clip.AssetName()).substr(WaveFormat::HeaderBytes);
    std::vector<std::int16_t> samples(bytes.size() / WaveFormat::BytesPerSample);
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    return samples;
}

TEST_F(AudioTest, EveryClipIsAudibleLeavesHeadroomAndEndsWhereItBegins) {
    ASSERT_FALSE(AudioClip::All().empty());
    for (const AudioClip& clip : AudioClip::All()) {
        SCOPED_TRACE(clip.Name());
        const auto samples = SamplesOf(clip);
        const auto [low, high] = std::ranges::minmax(samples);
        EXPECT_GT(high, 1500);
        EXPECT_LT(std::max(-low, int{high}), 16384);
        EXPECT_NEAR(samples.front(), samples.back(), 300) << "it would click";
    }
    EXPECT_GE(AudioClip::Find("b_bgm_lobby").Length(), 30);
    EXPECT_GE(AudioClip::Find("b_bgm_ingame").Length(), 30);
}

TEST_F(AudioTest, ASourcePlaysForItsClipsLengthWithOrWithoutADevice) {
    for (const bool device : {false, true}) {
        setenv("SDL_AUDIODRIVER", device ? "dummy" : "none-such", 1);
        ASSERT_EQ(AudioMixer::Get().OpenDevice(), device);
        auto& source = Node::Create("source").Add<AudioSource>();
        source.clip = AudioClip::Find("ui_star");
        source.Play();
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

}  // namespace
}  // namespace Orvane
