/*
 * Scans Products for the first exact id; the pointer answered points into that vector.
 */
#include "platform/Store.h"

namespace Orvane::Platform {

const StoreProduct* IStoreController::Find(std::string_view productId) const {
    for (const StoreProduct& product : Products())
        if (product.definition.id == productId) return &product;
    return nullptr;
}

}  // namespace Orvane::Platform
