#include "engine/audio/AudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/WaveFormat.h"
#include "engine/core/Assets.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace Orvane {
namespace {

constexpr int ChannelCount = 24;
/// About 12 ms, so that a hit is heard with its flash.
constexpr int BufferSamples = 512;
/// Copies of one effect that start this close together land in the same buffer, in step: only louder, never richer.
constexpr double TogetherSeconds = 0.03;
/// Of one effect at once. The board throttles its hits, but breaks and combos come with every block.
constexpr int MostCopies = 3;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA prints a line for every device that it tries. SDL chooses the backend, so it may be
/// absent.
void SilenceAlsa() {
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
    void* library = SDL_LoadObject("libasound.so.2");
    void* setter = library ? SDL_LoadFunction(library, "snd_lib_error_set_handler") : nullptr;
    if (setter) reinterpret_cast<int (*)(Handler)>(setter)(IgnoreAlsaError);
}

}  // namespace

AudioMixer::~AudioMixer() {
    if (_channels.empty()) return;
    Mix_HaltChannel(-1);
    for (const auto& [name, chunk] : _chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
}

AudioMixer& AudioMixer::Get() {
    return Global<AudioMixer>();
}

bool AudioMixer::OpenDevice() {
    if (!_channels.empty()) return true;
    SilenceAlsa();
    if (Mix_OpenAudio(WaveFormat::SampleRate, AUDIO_S16SYS, 2, BufferSamples) != 0) {
        Log::Info(fmt::format("No sound: {}", Mix_GetError()));
        return false;
    }
    _channels.resize(Mix_AllocateChannels(ChannelCount));
    FrameLoop::OnPause().Connect(this, [](bool paused) { paused ? Mix_Pause(-1) : Mix_Resume(-1); });
    return true;
}

void AudioMixer::SetVolume(AudioGroup group, float decibels) {
    _decibels[static_cast<std::size_t>(group)] = decibels;
    for (int channel = 0; channel < std::ssize(_channels); ++channel)
        if (const auto& playing = _channels[channel]) SetChannelVolume(channel, playing->volume);
}

std::optional<int> AudioMixer::Play(const AudioClip& clip, AudioGroup group, float volume, bool loop) {
    asked.RaiseGuarded(clip.Name(), group);
    const auto idle = std::ranges::find_if(_channels, [](const auto& channel) { return !channel; });
    Mix_Chunk* samples =
        idle == _channels.end() || (group == AudioGroup::Effects && PilesUp(clip)) ? nullptr : Samples(clip);
    if (!samples) return std::nullopt;

    const int channel = static_cast<int>(idle - _channels.begin());
    *idle = Channel{group, volume, clip, Time::Unscaled()};
    SetChannelVolume(channel, volume);
    Mix_PlayChannel(channel, samples, loop ? -1 : 0);
    return channel;
}

void AudioMixer::SetChannelVolume(int channel, float volume) {
    std::optional<Channel>& playing = _channels[channel];
    if (!playing) return;  // stopped: the next Play sets its own volume
    playing->volume = volume;
    const float gain = volume * std::pow(10.f, Volume(playing->group) / 20);
    Mix_Volume(channel, static_cast<int>(Clamp01(gain) * MIX_MAX_VOLUME));
}

void AudioMixer::Stop(int channel) {
    Mix_HaltChannel(channel);
    _channels[channel].reset();
}

bool AudioMixer::PilesUp(const AudioClip& clip) const {
    const double now = Time::Unscaled();
    int copies = 0;
    for (const auto& channel : _channels) {
        if (!channel || channel->group != AudioGroup::Effects || channel->clip != clip ||
            now >= channel->startedAt + clip.Length())
            continue;
        if (now < channel->startedAt + TogetherSeconds || ++copies == MostCopies) return true;
    }
    return false;
}

Mix_Chunk* AudioMixer::Samples(const AudioClip& clip) {
    const auto [entry, isNew] = _chunks.try_emplace(clip.Name());
    if (isNew) {
        entry->second = Mix_LoadWAV(Assets::Find(clip.AssetName()).value_or("").c_str());
        if (!entry->second) Log::Fault(fmt::format("{}: {}", clip.AssetName(), Mix_GetError()));
    }
    return entry->second;
}

}  // namespace Orvane
