/*
 * Plays one clip at a time on a mixer channel that it holds until Stop. IsPlaying goes by the
 * clock and not by the channel, so a sound that was given no channel still counts as playing for
 * its length.
 */
#include "engine/audio/AudioSource.h"

#include <limits>

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace Orvane {

ORVANE_COMPONENT(AudioSource, Component, clip, group, loop, playOnEnable, _volume)

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    if (_channel) AudioMixer::Get().SetChannelVolume(*_channel, _volume);
}

void AudioSource::Play() {
    // Comes before the checks, so even a refused Play ends the old sound and gives its channel
    // back.
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    _endsAt = loop ? std::numeric_limits<double>::infinity() : Time::Unscaled() + clip.Length();
    _channel = AudioMixer::Get().Play(clip, group, _volume, loop);
}

void AudioSource::Stop() {
    _endsAt = 0;
    // The exchange empties the field first, so a second Stop does not touch a channel that may
    // have a new owner.
    if (const std::optional<int> channel = std::exchange(_channel, std::nullopt)) AudioMixer::Get().Stop(*channel);
}

bool AudioSource::IsPlaying() const {
    return Time::Unscaled() < _endsAt;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

}  // namespace Orvane
