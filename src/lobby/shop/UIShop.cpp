/*
 * Fills the shop page once at creation, then follows the pager's snap events to tell visits to the
 * shop from visits to other pages. Each event at the shop's index logs an entry and refreshes the
 * slots' conditions.
 */
#include "lobby/shop/UIShop.h"

#include "analytics/events/EventLogManager.h"
#include "engine/scene/Fields.h"
#include "lobby/pager/UIScreenView.h"
#include "popups/shop/UIShopView.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane::UI {
namespace {

/// As analytics knows it.
constexpr int PageShop = 0;

int ShopScreenIndex() {
    for (const auto* row : Tables().LobbyUI.ToList())
        if (row->PrefabName == "UIShop") return row->Id;
    // No page has this index as long as the pager counts from 0.
    return -1;
}

}  // namespace

ORVANE_COMPONENT(UIShop, Component, _shopView)

void UIShop::OnCreate() {
    _shopView->GenerateShopSlots(false);
    _screenIndex = ShopScreenIndex();
    if (auto* pager = GetNode().FindInParents<UIScreenView>())
        pager->OnSnapScrollIndexEvent.Connect(this, &UIShop::CheckSnapScrollEvent);
}

void UIShop::CheckSnapScrollEvent(int index) {
    // The old flag is needed below: an exit is logged only on leaving the shop, not on a move
    // between two other pages.
    const bool wasEntered = std::exchange(_isEnter, index == _screenIndex);
    if (_isEnter) {
        EventLogManager::Instance().LogShopEnter(PageShop);
        _shopView->RefreshSlotCondition();
    } else if (wasEntered) {
        EventLogManager::Instance().LogShopExit(PageShop);
    }
}

}  // namespace Orvane::UI
