/*
 * Drives the shop popup from opening to closing. Opening builds the slots in front-only mode and
 * logs an entry, closing logs the exit under the same number, and the button switches the shop
 * view to all products.
 */
#include "popups/shop/UIShopPopupController.h"

#include "analytics/events/EventLogManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "popups/shop/UIShopView.h"

namespace Orvane::UI {
namespace {

/// As analytics knows it.
constexpr int PopupShop = 1;

}  // namespace

ORVANE_COMPONENT(UIShopPopupView, PopupView, shopView, btnMoreShopItems)

void UIShopPopupController::Initialize(PopupView& view) {
    PopupController::Initialize(view);
    auto& shop = GetView<UIShopPopupView>();
    shop.shopView->GenerateShopSlots(true);
    // Comes after the slots are built, because a sibling added later would take the last place.
    shop.btnMoreShopItems->GetNode().SetAsLastSibling();
    shop.btnMoreShopItems->onClick.Connect(this, &UIShopPopupController::OnClickMoreShopItemEvent);
    EventLogManager::Instance().LogShopEnter(PopupShop);
}

void UIShopPopupController::Dispose() {
    PopupController::Dispose();
    EventLogManager::Instance().LogShopExit(PopupShop);
}

void UIShopPopupController::OnClickMoreShopItemEvent() {
    auto& shop = GetView<UIShopPopupView>();
    shop.shopView->ShowAllProducts();
    shop.btnMoreShopItems->SetNodeActive(false);
}

}  // namespace Orvane::UI
