/*
 * Fills a table of 55 numbers from the seed, then draws each number as the difference of two table
 * slots and stores it back.
 */
#include "foundation/crypto/SubtractiveRandom.h"

namespace Orvane::Brel {

namespace {

constexpr int Modulus = 2'147'483'647;
constexpr int SeedConstant = 161'803'398;

int Subtract(int a, int b) {
    return a < b ? a - b + Modulus : a - b;
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(std::uint16_t seed) {
    int previous = _table[Size] = SeedConstant - seed;
    int next = 1;
    for (int i = 1; i < Size; ++i) {
        // 21 and 55 share no factor, so slots 1 to 54 are each filled once: 21, 42, 8 and so on.
        int& entry = _table[21 * i % Size];
        entry = next;
        next = Subtract(previous, next);
        previous = entry;
    }
    // From i = 25 on, the partner slot was already changed in this pass (i = 25 reads slot 1), so
    // the ascending order matters.
    for (int pass = 0; pass < 4; ++pass)
        for (int i = 1; i <= Size; ++i) _table[i] = Subtract(_table[i], _table[1 + (i + 30) % Size]);
}

int SubtractiveRandom::Next() {
    _first = _first % Size + 1;
    _second = _second % Size + 1;
    return _table[_first] = Subtract(_table[_first], _table[_second]);
}

std::string SubtractiveRandom::SaltText(std::uint16_t seed) {
    SubtractiveRandom generator(seed);
    std::string text;
    for (int i = 0; i < 4; ++i) text += std::to_string(generator.Next());
    return text;
}

}  // namespace Orvane::Brel
