/*
 * Seeds the generator from the hash of a new GUID and shares one instance through Global.
 */
#include "foundation/secure/SecureRandom.h"

#include "engine/core/Global.h"
#include "foundation/crypto/Crypto.h"

namespace Orvane::Brel {

SecureRandom::SecureRandom() : _generator(std::hash<std::string>()(Crypto::NewGuid())) {}

SecureRandom& SecureRandom::GetOrCreate() {
    return Global<SecureRandom>();
}

}  // namespace Orvane::Brel
