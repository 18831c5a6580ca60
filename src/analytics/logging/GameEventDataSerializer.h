#pragma once

#include "analytics/logging/GameEventLogData.h"

namespace Orvane::Brel {

/// An event as the bytes of a queue file: JSON, compressed with GZip, encrypted with AES-CBC.
class GameEventDataSerializer {
public:
    /// With the `events` pair of the key settings: its secret is the key, its public half the initialisation vector.
    GameEventDataSerializer();
    /// Throws std::invalid_argument for a key or vector of the wrong length.
    GameEventDataSerializer(std::string key, std::string initializationVector);

    std::string Serialize(const GameEventLogData& event) const;
    /// Throws for bytes that are damaged or were written with other keys.
    GameEventLogData Deserialize(std::string_view bytes) const;

private:
    std::string _key;
    std::string _initializationVector;
};

}  // namespace Orvane::Brel
