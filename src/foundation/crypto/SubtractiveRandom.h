#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Orvane::Brel {

/// Knuth's subtractive generator. Passwords and stored key names are derived from it, so its output must never change.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(std::uint16_t seed);

    /// From 0 to 2^31 - 2.
    int Next();

    /// The first four draws for `seed`, in decimal, one after another.
    static std::string SaltText(std::uint16_t seed);

private:
    static constexpr int Size = 55;

    std::array<int, Size + 1> _table{};
    int _first = 0;
    int _second = 21;
};

}  // namespace Orvane::Brel
