#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace Orvane {

/// A stream of chance that is the same for a seed on every machine. Not for keys or salts.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Next();
    /// From `min` up to but not including `max`; `min` when there is nothing between them.
    int Range(int min, int max);
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// From 0 up to but not including 1.
    float Value();

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    std::uint64_t _state;
};

/// The game's own stream. Effects draw from streams of their own, so that looks never change what happens.
namespace Random {

RandomSource& Source();
void Seed(std::uint64_t seed);

inline int Range(int min, int max) {
    return Source().Range(min, max);
}
inline float Range(float min, float max) {
    return Source().Range(min, max);
}
inline float Value() {
    return Source().Value();
}

}  // namespace Random
}  // namespace Orvane
