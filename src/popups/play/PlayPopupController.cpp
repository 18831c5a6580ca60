#include "popups/play/PlayPopupController.h"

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
        if (!purchases || !co_await purchases->OfferHearts(true)) co_return;
    }
    SetTaskResult(GameService::IsCanPlayGame());
}

Task<bool> PlayPopupController::AwaitPlay(std::shared_ptr<PlayPopupController> popup) {
    if (!co_await popup->AwaitResult()) co_return false;
    GameService::Session().ActiveBoostItemList = popup->GetActiveBoostItemList();
    popup->PreProcessOnLoadScene();
    co_return true;
}

std::shared_ptr<PlayPopupController> PlayPopupProvider::CreatePlayPopup() {
    return PopupController::CreatePopup<CustomPlayController>();
}

}  // namespace Orvane::UI
