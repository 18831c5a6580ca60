/*
 * Produces random numbers from one shared generator of sixteen words, seeded from the engine's
 * random source, and folds them into integer ranges whose upper bound is excluded.
 */
#include "services/common/Well512.h"

#include <array>

#include "engine/core/Global.h"
#include "engine/core/Random.h"

namespace Orvane::Well512 {
namespace {

class Generator {
public:
    Generator() {
        for (std::uint32_t& word : _state) word = static_cast<std::uint32_t>(Random::Source().Next() >> 33);
    }

    std::uint32_t Step() {
        const std::uint32_t b = Word(0) ^ Word(13) ^ (Word(0) << 16) ^ (Word(13) << 15);
        const std::uint32_t c = Word(9) ^ (Word(9) >> 11);
        const std::uint32_t a = Word(0) = b ^ c;
        const std::uint32_t d = a ^ ((a << 5) & 0xDA442D24u);
        // Adding 15 modulo 16 steps back by one, so Word(0) below is a different word from the one
        // just written.
        _index = (_index + 15) % _state.size();
        return Word(0) = Word(0) ^ b ^ d ^ (Word(0) << 2) ^ (b << 18) ^ (c << 28);
    }

private:
    std::uint32_t& Word(std::size_t offset) { return _state[(_index + offset) % _state.size()]; }

    std::array<std::uint32_t, 16> _state{};
    std::size_t _index = 0;
};

}  // namespace

std::uint32_t Next() {
    return Global<Generator>().Step();
}

int Next(int maxValue) {
    return Next(0, maxValue);
}

int Next(int minValue, int maxValue) {
    // An empty or reversed range gives minValue and does not advance the generator.
    if (maxValue <= minValue) return minValue;
    const auto first = static_cast<std::uint32_t>(minValue);
    // The width is taken unsigned, because a range from -2000000000 to 2000000000 would overflow
    // an int.
    return static_cast<int>(first + Next() % (static_cast<std::uint32_t>(maxValue) - first));
}

}  // namespace Orvane::Well512
