#pragma once

#include <cstdint>
#include <random>

namespace Orvane::Brel {

/// The source of the secure values' masks. It is apart from the game's Random, so masking never disturbs a replay.
class SecureRandom {
public:
    SecureRandom();

    static SecureRandom& GetOrCreate();
    std::mt19937_64& GetGenerator() { return _generator; }

    std::uint8_t NextByte() { return static_cast<std::uint8_t>(_generator()); }
    char16_t NextChar() { return static_cast<char16_t>(_generator()); }
    std::int32_t NextInt() { return static_cast<std::int32_t>(_generator()); }
    std::int64_t NextLong() { return static_cast<std::int64_t>(_generator()); }

private:
    std::mt19937_64 _generator;
};

}  // namespace Orvane::Brel
