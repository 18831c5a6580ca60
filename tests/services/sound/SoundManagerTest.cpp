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
    for (int i = 2; i < 10; ++i) EXPECT_TRUE(sound.PlayEffect("ui_win"));
    EXPECT_FALSE(sound.PlayEffect("ui_win"));
    EXPECT_TRUE(sound.PlayEffect("ui_win", 0, true)) << "restarting needs no free source";

    sound.SetMuteSFX(true);
    EXPECT_FALSE(sound.PlayEffect("ui_win"));
    sound.SetMuteSFX(false);
    EXPECT_TRUE(sound.PlayEffect("ui_win"));
    EXPECT_FALSE(sound.PlayEffect("unheard_of"));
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

TEST_F(SoundManagerTest, MusicMutedInMidFadeComesBackAudible) {
    SoundManager& sound = SoundManager::Instance();
    sound.PlayBGM("b_bgm_lobby");
    sound.PlayBGM("b_bgm_ingame", 0.6f);
    StepSeconds(0.4f);
    sound.SetMuteBGM(true);
    StepSeconds(2);
    EXPECT_FALSE(sound.MusicSource().IsPlaying());

    sound.SetMuteBGM(false);
    EXPECT_TRUE(sound.MusicSource().IsPlaying());
    EXPECT_EQ(sound.MusicSource().clip.Name(), "b_bgm_ingame");
    EXPECT_GT(sound.MusicSource().Volume(), 0.5f);
    EXPECT_EQ(sound.VolumeBGM(), 0);
}

}  // namespace
}  // namespace Orvane
