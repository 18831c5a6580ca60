/*
 * Keeps the one mediation in the service registry, where Find looks it up for the other functions.
 */
#include "monetisation/ads/AdManager.h"

#include "engine/core/Service.h"
#include "monetisation/ads/AdUtils.h"

namespace Orvane::Brel::AdManager {

void Initialize(std::unique_ptr<IAdMediation> adMediation) {
    if (Find()) return BrelAdDebug::LogWarning("Already Initialized");
    // Provided before it is initialised, so that code run by its Initialize can already reach it
    // through Instance.
    Service<IAdMediation>::Provide(std::move(adMediation));
    Instance().Initialize();
}

IAdMediation& Instance() {
    if (IAdMediation* mediation = Find()) return *mediation;
    throw std::logic_error("Can not access Instance before initialized, Call AdManager.Initialize!");
}

IAdMediation* Find() {
    return Service<IAdMediation>::Find();
}

bool IsInitialized() {
    return Find() && Instance().IsInitialized();
}

}  // namespace Orvane::Brel::AdManager
