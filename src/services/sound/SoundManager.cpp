/*
 * Owns one looping source for music and a fixed pool of sources for effects, and plays clips on
 * them by name. Music requests are remembered in `_music` even while muted, so that unmuting
 * starts the latest one. Effects are not remembered: a request that is muted, throttled or finds
 * no free source is dropped. The mute switches set the mixer's volume and also stop the sources.
 */
#include "services/sound/SoundManager.h"

#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/ui/Button.h"
#include "services/records/PlayerOptions.h"

namespace Orvane {
namespace {

// The size of the pool, and so the most effects that can sound at once.
constexpr int EffectSourceCount = 10;
/// Of music that starts without a fade.
constexpr float PlainMusicVolume = 0.7f;
/// Of music that a cross-fade brought in.
constexpr float FadedMusicVolume = 1;

}  // namespace

void SoundManager::Awake_Initialize() {
    _audioSourceBGM = &Node::Create("AudioSourceBGM", &GetNode()).Add<AudioSource>();
    _audioSourceBGM->group = AudioGroup::Music;
    _audioSourceBGM->loop = true;
    Node& effects = Node::Create("AudioSourcesSFX", &GetNode());
    for (int i = 0; i < EffectSourceCount; ++i) _listAudioSources.push_back(&effects.Add<AudioSource>());

    // The switches come after the sources, because they stop or resume them at once.
    SetMuteBGM(!PlayerOptions::BGM.Get());
    SetMuteSFX(!PlayerOptions::SFX.Get());
    for (const AudioClip& clip : AudioClip::All()) AddResource(clip);

    Button::OnAnyClick().Connect(this, [this](const Button& button) {
        if (!button.sound.empty()) PlayEffect(button.sound, ThrottleSeconds);
    });
}

void SoundManager::PlayBGM(std::string_view key, float crossFadeDuration) {
    const AudioClip clip = Clip(key);
    // While muted the source is not playing, so a repeated request passes this test and ends
    // harmlessly in `ResumeBgm`.
    if (!clip || (clip == _music && _audioSourceBGM->IsPlaying())) return;
    _music = clip;
    if (crossFadeDuration > 0 && _audioSourceBGM->IsPlaying()) {
        _crossFade = CrossFade(clip, crossFadeDuration);
    } else {
        StopBgm();
        // Must follow `StopBgm`, which sets the volume to `FadedMusicVolume` when it interrupts a
        // fade.
        _audioSourceBGM->SetVolume(PlainMusicVolume);
        ResumeBgm();
    }
}

Task<> SoundManager::CrossFade(AudioClip clip, float seconds) {
    AudioSource& source = *_audioSourceBGM;
    // Fixed for the whole fade, from the frame in which it starts. With a frame of 0.02 s and
    // `seconds` of 1 the step is 0.02: music at 0.7 takes about 35 frames to fall silent, and the
    // new clip about 50 to reach full volume.
    const float step = Time::UnscaledDelta / seconds;
    for (; source.Volume() > 0; co_await NextFrame()) source.SetVolume(source.Volume() - step);
    source.clip = clip;
    source.Play();
    for (; source.Volume() < FadedMusicVolume; co_await NextFrame()) source.SetVolume(source.Volume() + step);
}

void SoundManager::StopBgm() {
    // A fade cut short would leave the music wherever it stood, silent even: it comes back as the fade would have
    // ended.
    if (!std::exchange(_crossFade, {}).IsDone()) _audioSourceBGM->SetVolume(FadedMusicVolume);
    _audioSourceBGM->Stop();
}

/// As loud as the music was when it stopped.
void SoundManager::ResumeBgm() {
    if (_isMuteBgm || _audioSourceBGM->IsPlaying()) return;
    // The clip is set again because a fade cut short may have left the old one on the source.
    _audioSourceBGM->clip = _music;
    _audioSourceBGM->Play();
}

bool SoundManager::PlayEffect(std::string_view key, float delayTime, bool overlap, float volume) {
    const AudioClip clip = Clip(key);
    // The throttle is asked last, since asking it also starts a new interval; an unknown or muted
    // sound must not use one up.
    if (!clip || _isMuteSfx || (delayTime > 0 && !CheckSoundDelay(clip))) return false;

    auto source = overlap ? std::ranges::find(_listAudioSources, clip, &AudioSource::clip) : _listAudioSources.end();
    // Reached without `overlap`, or when no source holds this clip: any idle source will do. If
    // all are busy the new effect is dropped and none is cut off.
    if (source == _listAudioSources.end())
        source = std::ranges::find(_listAudioSources, false, &AudioSource::IsPlaying);
    if (source == _listAudioSources.end()) return false;
    (*source)->clip = clip;
    (*source)->SetVolume(volume);
    (*source)->Play();
    return true;
}

void SoundManager::StopEffect(std::string_view key) {
    for (AudioSource* source : _listAudioSources)
        if (source->clip.Name() == key) source->Stop();
}

void SoundManager::StopAllEffect() {
    for (AudioSource* source : _listAudioSources) source->Stop();
}

void SoundManager::SetMuteBGM(bool mute) {
    SetVolumeBGM(mute ? AudioMixer::Silence : 0);
    _isMuteBgm = mute;
    mute ? StopBgm() : ResumeBgm();
}

void SoundManager::SetMuteSFX(bool mute) {
    SetVolumeSFX(mute ? AudioMixer::Silence : 0);
    _isMuteSfx = mute;
    if (mute) StopAllEffect();
}

AudioClip SoundManager::Clip(std::string_view key) const {
    AudioClip clip = GetResource(key);
    if (!clip) Log::Fault(fmt::format("There is no sound '{}'", key));
    return clip;
}

bool SoundManager::CheckSoundDelay(const AudioClip& clip) {
    // A clip's first request finds 0 here and passes. One that passes at 10.00 sets 10.05, so a
    // request at 10.03 is refused and leaves the time as it was.
    double& until = _throttledUntil[clip.Name()];
    if (Time::Unscaled() < until) return false;
    until = Time::Unscaled() + ThrottleSeconds;
    return true;
}

}  // namespace Orvane
