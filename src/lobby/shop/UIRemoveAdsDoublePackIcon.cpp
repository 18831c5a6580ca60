/*
 * Puts the pack's icon in a lobby column and decides when its popup opens unasked. A click and a
 * due offer both go through OnClickEvent, which waits for the popup and then refreshes the icon,
 * as the pack may have been bought meanwhile. The last total level seen is kept in a global, so it
 * outlives any single icon.
 */
#include "lobby/shop/UIRemoveAdsDoublePackIcon.h"

#include "engine/core/Math.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "popups/shop/UIItemBuyPopupController.h"
#include "services/common/CommonStaticValue.h"
#include "services/flow/GameService.h"
#include "services/items/Buffs.h"

namespace Orvane::UI {
namespace {

struct SeenTotalLevel {
    int value = 0;
};

bool OwnsPack() {
    return BuffUtils::CheckValid(EBuff::RemoveAds);
}

}  // namespace

ORVANE_REGISTER(UIRemoveAdsDoublePackIcon)

UIRemoveAdsDoublePackIcon* UIRemoveAdsDoublePackIcon::Create(Node& column) {
    if (OwnsPack() || GameService::UserInfo::StageLevel() < CommonStaticValue::GetLevelUnlockADPackLobby())
        return nullptr;
    return &Template::Load("UI/Lobby/RemoveAdsIcon").Instantiate<UIRemoveAdsDoublePackIcon>(&column);
}

void UIRemoveAdsDoublePackIcon::OnCreate() {
    if (auto* button = GetNode().TryGet<Button>())
        button->onClick.Connect(this, &UIRemoveAdsDoublePackIcon::OnClickEvent);
}

void UIRemoveAdsDoublePackIcon::Refresh() {
    SetNodeActive(!OwnsPack());
}

Task<> UIRemoveAdsDoublePackIcon::OnClickEvent() {
    const auto popup = PopupController::CreatePopup<UIAdPackPopupController>();
    co_await popup->AwaitResult();
    Refresh();
}

Task<> UIRemoveAdsDoublePackIcon::CheckPopup() {
    if (DoubleAdPackUtils::TakeDueOffer()) co_await OnClickEvent();
    Refresh();
}

bool DoubleAdPackUtils::TakeDueOffer() {
    if (OwnsPack()) return false;
    // Both tracks count as one: stage level 30 with infinity level 1 gives 30, and with infinity
    // level 4 gives 33.
    const int total =
        SaturatingAdd(GameService::UserInfo::StageLevel(), GameService::UserInfo::InfinityStageLevel() - 1);
    // The new total is stored before the tests below, so a second call at the same total answers
    // false.
    const int previous = std::exchange(Global<SeenTotalLevel>().value, total);
    const int beyond = total - CommonStaticValue::GetLevelUnlockAdDoublePack();
    // A previous value of 0 means that nothing has been noted yet in this run.
    if (previous == 0 || previous == total || beyond < 0) return false;

    const std::vector<int> cycle = CommonStaticValue::GetLevelUnlockAdDoublePackArrayValue();
    // With an unlock level of 20 and a first cycle entry of 5, totals 20, 25 and 30 are due and 27
    // is not. The check for a positive entry also keeps the remainder from dividing by zero.
    return beyond == 0 || (!cycle.empty() && cycle.front() > 0 && beyond % cycle.front() == 0);
}

}  // namespace Orvane::UI
