/*
 * Compares Well512 with a second generator written out here, first on raw words and then on
 * ranges. Both start from the same seed and must be drawn from in step, since one extra draw on
 * either side would shift each comparison after it.
 */
#include "engine/core/Random.h"
#include "services/common/Well512.h"
#include "support/engine/EngineTest.h"

namespace Orvane {
namespace {

using Well512Test = EngineTest;

/// The generator as it is usually published, with masked indices, seeded as the game seeds it: sixteen 31-bit draws.
class PublishedWell512 {
public:
    explicit PublishedWell512(std::uint64_t seed) {
        RandomSource source(seed);
        for (std::uint32_t& word : _state) word = static_cast<std::uint32_t>(source.Next() >> 33);
    }

    std::uint32_t Next() {
        std::uint32_t a = _state[_index];
        // The mask wraps the index into 0 to 15: from index 5, 13 places on is 18 & 15 = 2.
        std::uint32_t c = _state[(_index + 13) & 15];
        const std::uint32_t b = a ^ c ^ (a << 16) ^ (c << 15);
        c = _state[(_index + 9) & 15];
        c ^= c >> 11;
        a = _state[_index] = b ^ c;
        const std::uint32_t d = a ^ ((a << 5) & 0xDA442D24u);
        // Adding 15 under the mask steps back by one, so 1 becomes 0 and 0 becomes 15.
        _index = (_index + 15) & 15;
        a = _state[_index];
        // Here a is still the old word at the new index, so it has to be read before this line
        // overwrites it.
        _state[_index] = a ^ b ^ d ^ (a << 2) ^ (b << 18) ^ (c << 28);
        return _state[_index];
    }

private:
    std::uint32_t _state[16]{};
    unsigned _index = 0;
};

TEST_F(Well512Test, FollowsThePublishedStepAndTakesRangesOfItsUnsignedWords) {
    constexpr std::uint64_t Seed = 2024;
    Random::Seed(Seed);
    PublishedWell512 published(Seed);
    for (int i = 0; i < 40; ++i) ASSERT_EQ(Well512::Next(), published.Next()) << "draw " << i;

    // minValue + (word mod (maxValue - minValue)), in unsigned 32-bit arithmetic, so the upper bound is never drawn.
    struct Range {
        int min, max;
        bool maxOnly = false;
    };
    // The range from 0 to 1 can only give 0 but still uses up a word. The last range is wider than
    // a signed int can count.
    const Range ranges[] = {{0, 1}, {10, 17}, {0, 5, true}, {-3, 3}, {100001, 999999}, {-2'000'000'000, 2'000'000'000}};
    for (int i = 0; i < 200; ++i)
        for (const auto& [min, max, maxOnly] : ranges) {
            // Unsigned arithmetic makes the wide span 4000000000 without overflow. For -3 to 3 the
            // span is 6, and a remainder of 4 added to the wrapped -3 comes round to 1.
            const std::uint32_t span = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min);
            const auto expected = static_cast<int>(static_cast<std::uint32_t>(min) + published.Next() % span);
            ASSERT_EQ(maxOnly ? Well512::Next(max) : Well512::Next(min, max), expected) << min << ".." << max;
        }
}

}  // namespace
}  // namespace Orvane
