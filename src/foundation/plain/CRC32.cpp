/*
 * Computes CRC-32 a byte at a time with a table built at compile time; both overloads share one
 * loop over iterators.
 */
#include "foundation/plain/CRC32.h"

#include <istream>
#include <iterator>

namespace Orvane::CRC32 {
namespace {

constexpr std::uint32_t Polynomial = 0xEDB88320;

constexpr auto ChecksumTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < table.size(); ++i) {
        table[i] = i;
        // Bits are taken lowest first, which is why the register shifts right and the polynomial
        // is in its reflected form.
        for (int bit = 0; bit < 8; ++bit) table[i] = (table[i] >> 1) ^ (table[i] & 1 ? Polynomial : 0);
    }
    return table;
}();

template <class Iterator>
Hash HashOf(Iterator byte, Iterator end) {
    std::uint32_t crc = ~0u;
    for (; byte != end; ++byte) crc = ChecksumTable[(crc ^ static_cast<std::uint8_t>(*byte)) & 0xFF] ^ (crc >> 8);
    // The final inversion happens here. Empty input leaves all bits set, so its hash is four zero
    // bytes.
    const auto part = [crc](int shift) { return static_cast<std::uint8_t>(~crc >> shift); };
    return {part(24), part(16), part(8), part(0)};
}

}  // namespace

Hash ComputeHash(std::string_view bytes) {
    return HashOf(bytes.begin(), bytes.end());
}

Hash ComputeHash(std::istream& stream) {
    return HashOf(std::istreambuf_iterator<char>(stream), {});
}

}  // namespace Orvane::CRC32
