#pragma once

#include <optional>

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace Orvane {

/// Plays one clip at a time, and stops when it goes out of play. Whether it is playing is told by the frame loop's
/// time and not by the sound card, so the game behaves the same with and without one.
class AudioSource : public Component {
public:
    AudioClip clip;
    AudioGroup group = AudioGroup::Effects;
    bool loop = false;
    bool playOnEnable = false;

    /// From 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);

    /// Starts the clip from its beginning.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    float _volume = 1;
    /// In unscaled time.
    double _endsAt = 0;
    std::optional<int> _channel;
};

}  // namespace Orvane
