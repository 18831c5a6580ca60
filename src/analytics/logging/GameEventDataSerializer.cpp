/*
 * Turns an event into encrypted bytes and back. Serialize goes from JSON text through Compress to
 * AES, and Deserialize undoes the steps in reverse with the same key and vector. Pump drives zlib
 * in both directions, so Compress and Decompress differ only in how they open the stream and which
 * functions they pass.
 */
#include "analytics/logging/GameEventDataSerializer.h"

#define ZLIB_CONST
#include <array>

#include <zlib.h>

#include "engine/core/JsonMapping.h"
#include "engine/core/ScopeExit.h"
#include "foundation/crypto/Crypto.h"
#include "foundation/crypto/KeySettings.h"

namespace Orvane::Brel {
namespace {

// Adding 16 to the window bits makes zlib write and expect a GZip header and trailer instead of
// its own.
constexpr int GZipWindowBits = MAX_WBITS + 16;
constexpr int MemoryLevel = 8;

/// Runs all of `input` through an opened stream, and closes it.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int (*close)(z_streamp)) {
    const ScopeExit closing([&] { close(&stream); });
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    // Each round empties one chunk of 4096 bytes: 10,000 bytes of output come as 4096, 4096 and
    // 1808.
    for (std::array<char, 4096> chunk;;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        const int status = step(&stream, Z_FINISH);
        output.append(chunk.data(), chunk.size() - stream.avail_out);
        if (status == Z_STREAM_END) return output;
        // A full chunk means that there may be more to come. Stopping short of the end with room
        // left means that the input ran out or is corrupt, as with a truncated file.
        const bool wantsRoom = (status == Z_OK || status == Z_BUF_ERROR) && stream.avail_out == 0;
        if (!wantsRoom) throw std::runtime_error("The GZip stream is damaged.");
    }
}

std::string Compress(std::string_view text) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw std::bad_alloc();
    return Pump(stream, text, deflate, deflateEnd);
}

std::string Decompress(std::string_view bytes) {
    z_stream stream{};
    if (inflateInit2(&stream, GZipWindowBits) != Z_OK) throw std::bad_alloc();
    return Pump(stream, bytes, inflate, inflateEnd);
}

}  // namespace

GameEventDataSerializer::GameEventDataSerializer()
    : GameEventDataSerializer(KeySettings::Get().events.SecretKey, KeySettings::Get().events.PublicKey) {}

GameEventDataSerializer::GameEventDataSerializer(std::string key, std::string initializationVector)
    : _key(std::move(key)), _initializationVector(std::move(initializationVector)) {
    // The size is in bytes, so keys of 16, 24 and 32 pass.
    if (const std::size_t bits = _key.size() * 8; bits != 128 && bits != 192 && bits != 256)
        throw std::invalid_argument("Invalid key length. Key must be 128, 192, or 256 bits long.");
    if (_initializationVector.size() != Crypto::AesBlockSize)
        throw std::invalid_argument("Invalid IV length. IV must be 128 bits long.");
}

std::string GameEventDataSerializer::Serialize(const GameEventLogData& event) const {
    // Compression comes first because encrypted bytes hardly shrink.
    return Crypto::AesCbcEncrypt(Compress(ToJson(event).Dump()), _key, _initializationVector);
}

GameEventLogData GameEventDataSerializer::Deserialize(std::string_view bytes) const {
    return FromJson<GameEventLogData>(
        Json::Parse(Decompress(Crypto::AesCbcDecrypt(bytes, _key, _initializationVector))));
}

}  // namespace Orvane::Brel
