#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "services/resources/ResourceManager.h"

namespace Orvane {

/// Plays the music and the effects by name, and the sound of every button. The names are those of the recipes in
/// `assets/sounds/`; an unknown one plays nothing and is logged as a fault.
class SoundManager : public ResourceManager<SoundManager, AudioClip> {
public:
    /// An effect that asks to be throttled plays at most once in this many seconds.
    static constexpr float ThrottleSeconds = 0.05f;

    /// Does nothing when that music is playing already.
    void PlayBGM(std::string_view key, float crossFadeDuration = 0);
    void StopBgm();
    void ResumeBgm();
    const AudioSource& MusicSource() const { return *_audioSourceBGM; }

    /// True when a sound started. A `delayTime` above 0 asks for the throttle; `overlap` restarts the effect if it is
    /// playing, instead of playing it twice.
    bool PlayEffect(std::string_view key, float delayTime = 0, bool overlap = false, float volume = 1);
    void PlayButton() { PlayEffect("common_button", ThrottleSeconds); }
    void StopEffect(std::string_view key);
    void StopAllEffect();

    /// The switches start as the player's options have them; storing a change is the settings screen's job.
    void SetMuteBGM(bool mute);
    void SetMuteSFX(bool mute);
    bool IsBgmOn() const { return !_isMuteBgm; }
    bool IsSfxOn() const { return !_isMuteSfx; }

    /// In decibels.
    float VolumeBGM() const { return AudioMixer::Get().Volume(AudioGroup::Music); }
    float VolumeSFX() const { return AudioMixer::Get().Volume(AudioGroup::Effects); }
    void SetVolumeBGM(float decibels) { AudioMixer::Get().SetVolume(AudioGroup::Music, decibels); }
    void SetVolumeSFX(float decibels) { AudioMixer::Get().SetVolume(AudioGroup::Effects, decibels); }

private:
    void Awake_Initialize() override;
    AudioClip Clip(std::string_view key) const;
    bool CheckSoundDelay(const AudioClip& clip);
    Task<> CrossFade(AudioClip clip, float seconds);

    AudioSource* _audioSourceBGM = nullptr;
    std::vector<AudioSource*> _listAudioSources;
    /// When each throttled effect may play again, in unscaled time.
    std::map<std::string, double, std::less<>> _throttledUntil;
    Task<> _crossFade;
    /// The music that is playing, or that the cross-fade leads to.
    AudioClip _music;
    bool _isMuteBgm = false;
    bool _isMuteSfx = false;
};

}  // namespace Orvane
