/*
 * Makes clip values from the sound files among the assets, working out the length from the file's
 * size so that no samples need be read.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/WaveFormat.h"
#include "engine/core/Assets.h"

namespace Orvane {

AudioClip AudioClip::Find(std::string_view name) {
    AudioClip clip;
    clip._name = name;
    const auto file = Assets::Find(clip.AssetName());
    // Returns a fresh value, not `clip`: that one already has its name and would test true.
    if (!file) return {};
    const float sampleBytes = static_cast<float>(std::filesystem::file_size(*file)) - WaveFormat::HeaderBytes;
    // The size less the header, divided by the bytes that one second takes.
    clip._length = sampleBytes / (WaveFormat::SampleRate * WaveFormat::BytesPerSample);
    return clip;
}

std::vector<AudioClip> AudioClip::All() {
    std::vector<AudioClip> clips;
    for (const std::string& file : Assets::List("sounds", ".wav"))
        clips.push_back(Find(std::filesystem::path(file).stem().string()));
    return clips;
}

void ParseField(std::string_view text, AudioClip& value) {
    value = AudioClip::Find(text);
    if (!value) throw std::invalid_argument("there is no sound '" + std::string(text) + "'");
}

}  // namespace Orvane
