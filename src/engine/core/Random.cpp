/*
 * Draws numbers from a 64-bit state that each Next moves on, so the order of calls decides every
 * result.
 */
#include "engine/core/Random.h"

#include "engine/core/Global.h"

namespace Orvane {

std::uint64_t RandomSource::Next() {
    // SplitMix64.
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as the distance between two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomSource::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

RandomSource& Random::Source() {
    return Global<RandomSource>();
}

void Random::Seed(std::uint64_t seed) {
    Source() = RandomSource(seed);
}

}  // namespace Orvane
