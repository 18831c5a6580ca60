#include "gameplay/board/Interstitial.h"

#include "services/flow/FlowInterfaces.h"

namespace Orvane {

Task<> ShowBoardInterstitial() {
    try {
        if (auto* advertisements = Service<IGameAdvertisements>::Find())
            co_await advertisements->ShowInterstitial("placement");
    } catch (const std::exception& error) {
        Log::Error(std::string("An error occurred: ") + error.what());
    }
}

}  // namespace Orvane
