/*
 * Takes a play-entry popup from the okay button to a game that is ready to load. Okay first makes
 * sure that the game can be paid for, then fixes the choice and answers; AwaitPlay picks up that
 * answer, publishes the boosts and lets the popup do its last work.
 */
#include "popups/play/PlayPopupController.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "popups/play/CustomPlayController.h"
#include "services/flow/GameService.h"
#include "services/items/ItemController.h"
#include "widgets/IPurchaseScreens.h"

namespace Orvane::UI {

void PlayPopupController::OnClickOkay() {
    RunTask(ConfirmWhenPayable());
}

Task<> PlayPopupController::ConfirmWhenPayable() {
    ItemController::CheckChargeItem(EItem::Heart);
    if (!GameService::IsCanPlayGame()) {
        IPurchaseScreens* purchases = Service<IPurchaseScreens>::Find();
        // With no purchase screen, or an offer that is turned down, the popup stays open and gives
        // no answer.
        if (!purchases || !co_await purchases->OfferHearts(true)) co_return;
    }
    // Tested again after the offer. The choice is confirmed before the result is set, because the
    // result lets AwaitPlay go on to read it.
    const bool payable = GameService::IsCanPlayGame();
    if (payable) ConfirmChoice();
    SetTaskResult(payable);
}

Task<bool> PlayPopupController::AwaitPlay(std::shared_ptr<PlayPopupController> popup) {
    if (!co_await popup->AwaitResult()) co_return false;
    // The list is taken before PreProcessOnLoadScene, which may spend the boosts.
    GameService::Session().ActiveBoostItemList = popup->GetActiveBoostItemList();
    popup->PreProcessOnLoadScene();
    co_return true;
}

std::shared_ptr<PlayPopupController> PlayPopupProvider::CreatePlayPopup() {
    // The play-entry popups that the game has: any but the plain boost selection wins over it.
    PopupController::Register<CustomPlayController>();
    PopupController::Register<UIPlaySelectBoostPopupController>();
    const std::type_index candidates[] = {typeid(CustomPlayController), typeid(UIPlaySelectBoostPopupController)};
    const std::type_index fallback = typeid(UIPlaySelectBoostPopupController);
    // Takes the first candidate that is not the fallback, here CustomPlayController.
    const auto chosen = std::ranges::find_if(candidates, [&](std::type_index type) { return type != fallback; });
    return std::dynamic_pointer_cast<PlayPopupController>(
        PopupController::CreatePopup(chosen == std::end(candidates) ? fallback : *chosen, true));
}

}  // namespace Orvane::UI
