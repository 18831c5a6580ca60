#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Describe.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"

struct Mix_Chunk;

namespace Orvane {

enum class AudioGroup { Music, Effects };
ORVANE_ENUM(AudioGroup, Music, Effects)

/// The two groups' volumes and the way to the sound card. Until a device is open, or if there is none, all is silent.
class AudioMixer : public Object {
public:
    /// At this many decibels a group cannot be heard.
    static constexpr float Silence = -80;

    ~AudioMixer() override;
    static AudioMixer& Get();

    /// False when the machine has no sound device.
    bool OpenDevice();

    /// In decibels; 0 leaves the sources as loud as they are.
    float Volume(AudioGroup group) const { return _decibels[static_cast<std::size_t>(group)]; }
    void SetVolume(AudioGroup group, float decibels);

    /// For AudioSource: a channel is the caller's from Play until Stop. None without a device or a free channel, and
    /// none for an effect that would only pile up: a copy of one that started a moment ago would fall on the same
    /// samples, and a volley would stack a hit into a roar.
    std::optional<int> Play(const AudioClip& clip, AudioGroup group, float volume, bool loop);
    void SetChannelVolume(int channel, float volume);
    void Stop(int channel);

    /// Each clip that is asked to play, with its group, whether it is heard or not: without a device, on a silenced
    /// group, or when it would pile up.
    Signal<const std::string&, AudioGroup> asked;

private:
    struct Channel {
        AudioGroup group;
        float volume;
        AudioClip clip;
        /// In unscaled time.
        double startedAt;
    };

    bool PilesUp(const AudioClip& clip) const;

    Mix_Chunk* Samples(const AudioClip& clip);

    std::array<float, 2> _decibels{};
    /// Empty while no device is open.
    std::vector<std::optional<Channel>> _channels;
    std::map<std::string, Mix_Chunk*> _chunks;
};

}  // namespace Orvane
