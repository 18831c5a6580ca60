#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string_view>

/// The standard CRC-32 checksum, most significant byte first.
namespace Orvane::CRC32 {

using Hash = std::array<std::uint8_t, 4>;

Hash ComputeHash(std::string_view bytes);
/// Reads the stream to its end.
Hash ComputeHash(std::istream& stream);

}  // namespace Orvane::CRC32
