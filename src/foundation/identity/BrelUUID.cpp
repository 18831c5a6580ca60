/*
 * Asks the device for its identifier and keeps a non-empty answer in the shared Cache, from which
 * later calls are served.
 */
#include "foundation/identity/BrelUUID.h"

#include "engine/core/Service.h"
#include "platform/Device.h"

namespace Orvane::Brel::BrelUUID {

namespace {

struct Cache {
    std::string uniqueId;
};

}  // namespace

std::string GetUniqueId() {
    std::string& uniqueId = Global<Cache>().uniqueId;
    if (uniqueId.empty()) uniqueId = Service<Platform::IDevice>::Get().UniqueId();
    return uniqueId;
}

}  // namespace Orvane::Brel::BrelUUID
