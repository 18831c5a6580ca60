#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

/// A sound that the build has synthesised, by its name. A cheap value; the samples are read when first played.
class AudioClip {
public:
    /// No clip; tests false.
    AudioClip() = default;
    /// No clip when there is none of that name.
    static AudioClip Find(std::string_view name);
    static std::vector<AudioClip> All();

    explicit operator bool() const { return !_name.empty(); }
    const std::string& Name() const { return _name; }
    /// In seconds.
    float Length() const { return _length; }
    /// The name of its file among the assets.
    std::string AssetName() const { return "sounds/" + _name + ".wav"; }

    bool operator==(const AudioClip&) const = default;

private:
    std::string _name;
    float _length = 0;
};

void ParseField(std::string_view text, AudioClip& value);

}  // namespace Orvane
