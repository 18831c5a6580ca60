/*
 * Waits for the advertisement and turns a standard exception into a log entry, so that the steps a
 * caller runs afterwards still happen.
 */
#include "gameplay/board/Interstitial.h"

#include "gameplay/shell/AdvertisementManager.h"
#include "gameplay/shell/Managers.h"
#include "monetisation/ads/AdController.h"

namespace Orvane {

Task<> ShowBoardInterstitial() {
    try {
        co_await Managers::Ad().ShowInterstitial(AdController::Placement);
    } catch (const std::exception& error) {
        Log::Error(std::string("An error occurred: ") + error.what());
    }
}

}  // namespace Orvane
