/*
 * Drives the single SoundManager through effects, music fades and muting, and checks the returned
 * flags and the state of the music source. Time moves on only through StepFrames and StepSeconds.
 * Order matters within a test, because the effects still playing and the current music carry over
 * from one call to the next.
 */
#include "services/sound/SoundManager.h"
#include "support/platform/PlatformTest.h"

namespace Orvane {
namespace {

using SoundManagerTest = PlatformTest;

TEST_F(SoundManagerTest, ThrottlesAndRunsOutOfSources) {
    SoundManager& sound = SoundManager::Instance();
    EXPECT_TRUE(sound.PlayEffect("ui_win", 1));
    EXPECT_FALSE(sound.PlayEffect("ui_win", 1));
    StepFrames(4);
    EXPECT_TRUE(sound.PlayEffect("ui_win", 1));
    // The two effects that passed above are still playing, so these eight (i = 2 to 9) bring the
    // count to ten, and the next one finds no source.
    for (int i = 2; i < 10; ++i) EXPECT_TRUE(sound.PlayEffect("ui_win"));
    EXPECT_FALSE(sound.PlayEffect("ui_win"));
    EXPECT_TRUE(sound.PlayEffect("ui_win", 0, true)) << "restarting needs no free source";

    sound.SetMuteSFX(true);
    EXPECT_FALSE(sound.PlayEffect("ui_win"));
    sound.SetMuteSFX(false);
    // No frame has passed since the sources ran out, so this succeeds only because muting gave
    // some back.
    EXPECT_TRUE(sound.PlayEffect("ui_win"));
    EXPECT_FALSE(sound.PlayEffect("unheard_of"));
    // Only the unknown name logs a fault, not the refusals above. It has to be taken here, or the
    // fixture would fail the test for it.
    EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(SoundManagerTest, ANewCrossFadeReplacesTheRunningOne) {
    SoundManager& sound = SoundManager::Instance();
    sound.PlayBGM("b_bgm_lobby");
    sound.PlayBGM("b_bgm_ingame", 0.6f);
    StepSeconds(0.6f);
    sound.PlayBGM("b_bgm_lobby", 0.6f);
    StepSeconds(2);
    EXPECT_EQ(sound.MusicSource().clip.Name(), "b_bgm_lobby");
    EXPECT_EQ(sound.MusicSource().Volume(), 1);
}

TEST_F(SoundManagerTest, MusicComesBackFromMutingAsLoudAsItWas) {
    struct Case {
        const char* name;
        float fadeSeconds;
        float mutedAfterSeconds;
        float volume;
    };
    SoundManager& sound = SoundManager::Instance();
    // The third case mutes 0.4 seconds into a 0.6 second fade and still expects 1: the volume that
    // comes back is the one the fade was heading for, not the one it had reached.
    for (const Case& c : {Case{"started plainly", 0, 1, 0.7f}, Case{"faded in", 0.6f, 2, 1},
                          Case{"muted in mid-fade", 0.6f, 0.4f, 1}}) {
        SCOPED_TRACE(c.name);
        sound.StopBgm();
        sound.PlayBGM("b_bgm_lobby");
        sound.PlayBGM("b_bgm_ingame", c.fadeSeconds);
        StepSeconds(c.mutedAfterSeconds);
        sound.SetMuteBGM(true);
        StepSeconds(2);
        EXPECT_FALSE(sound.MusicSource().IsPlaying());

        sound.SetMuteBGM(false);
        EXPECT_TRUE(sound.MusicSource().IsPlaying());
        EXPECT_EQ(sound.MusicSource().clip.Name(), "b_bgm_ingame");
        EXPECT_FLOAT_EQ(sound.MusicSource().Volume(), c.volume);
        EXPECT_EQ(sound.VolumeBGM(), 0);
    }
}

}  // namespace
}  // namespace Orvane
