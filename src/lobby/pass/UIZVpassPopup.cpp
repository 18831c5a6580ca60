/*
 * Shows the pass as a ladder of reward slots and lets the player claim the reached steps one by
 * one or all at once. GenerateRewardSlots fills the list for a given current step, and a slot
 * holds an item only while it can be claimed. Both ways of claiming reveal and grant the reward,
 * mark the slot through Complete and end in FinishClaim, which saves and refreshes the popup. The
 * claimed ids are shared through the PassReward set of Managers::Data().
 */
#include "lobby/pass/UIZVpassPopup.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "gameplay/shell/Managers.h"
#include "platform/Preferences.h"
#include "popups/guides/ContentGuides.h"
#include "popups/rewards/RewardPopups.h"
#include "services/flow/GameService.h"
#include "services/items/ItemController.h"
#include "services/localisation/LocalizationManager.h"
#include "services/screens/ToastMessage.h"
#include "services/tables/CustomGameDataCenter.h"
#include "widgets/items/ItemIconController.h"

namespace Orvane::UI {
namespace {

constexpr std::string_view GuideSeenKey = "ZVpassInfo";
constexpr GrantOptions AsListed{.isLevelConvertOn = false};

void OpenGuide() {
    PopupController::CreatePopup<ContentGuideZVpassPopupController>();
}

/// The reveal comes first, since it looks at what the player held before.
void RevealAndGrant(std::span<const ItemData> items) {
    const auto reveal = PopupController::CreatePopup<UIRewardPopupController>();
    reveal->SettingRewardItems(items);
    reveal->StartReward();
    RewardHelper::GetReward(items, AsListed);
}

}  // namespace

ORVANE_COMPONENT(UIZVPassRewardSlotView, Component, btnClaim, _icon, _textTarget, _card, _objReached, _objCurrent,
                 _objLock, _objClaimed)
ORVANE_COMPONENT(UIZVpassPopupView, PopupView, scroll, btnInfo, btnClaimAll, objNothingToClaim, textBest, srcSlot)

void ShowPassReward(ItemIconView& view, const EndlessPassRewardData& row) {
    const auto icon = ControllerFactory::Create<ItemIconController>();
    icon->Initialize(view);
    // Balls are passed with a value of 0, so this setting leaves their icon without a number.
    icon->SetVisibleZeroValue(false);
    icon->SetItem(ItemData(row.Reward.ItemId, IsBallItem(row.Reward.ItemId) ? 0 : row.Reward.ItemValue));
}

void UIZVPassRewardSlotView::Init(const EndlessPassRewardData& row, int currentId, bool onRight) {
    _id = row.Id;
    GetNode().SetName(Format("rung{0}", _id));
    // The current step itself is not reached yet. With currentId 4, step 3 can be claimed, step 4
    // is marked as current but still locked, and step 5 is just locked.
    const bool reached = _id < currentId;
    const bool claimed = reached && Managers::Data().PassReward.contains(_id);
    // The item doubles as the mark of a claimable slot: the claim button, GetItem, AllReceive and
    // RefreshClaimAll all go by it.
    if (reached && !claimed) _item.emplace(row.Reward.ItemId, row.Reward.ItemValue);

    ShowPassReward(*_icon, row);
    _textTarget->SetText(std::to_string(row.CondScore));
    // Mirrors the card from where the template has it, on both axes. It is relative, so a second
    // Init on the same slot would flip it back.
    if (!onRight) _card->SetAnchoredPosition(-_card->AnchoredPosition());
    _objReached->SetActive(reached);
    _objCurrent->SetActive(_id == currentId);
    _objLock->SetActive(!reached);
    _objClaimed->SetActive(claimed);
    btnClaim->SetNodeActive(_item.has_value());
}

void UIZVPassRewardSlotView::Complete() {
    // Emptying the item is what stops a second claim. The id is recorded here only in memory; the
    // caller has to save it through FinishClaim.
    _item.reset();
    btnClaim->SetNodeActive(false);
    _objClaimed->SetActive(true);
    Managers::Data().PassReward.insert(_id);
}

void UIZVpassPopupController::Initialize(PopupView& view) {
    PopupController::Initialize(view);
    const auto& pass = GetView<UIZVpassPopupView>();
    pass.btnInfo->onClick.Connect(this, [] { OpenGuide(); });
    pass.btnClaimAll->onClick.Connect(this, &UIZVpassPopupController::AllReceive);
    pass.textBest->SetText(std::to_string(Managers::Data().BestScore));
    if (Prefs::GetInt(GuideSeenKey) == 0) {
        OpenGuide();
        Prefs::SetInt(GuideSeenKey, 1);
    }
}

void UIZVpassPopupController::GenerateRewardSlots(int id) {
    const auto& view = GetView<UIZVpassPopupView>();
    Handle<UIZVPassRewardSlotView> current;
    for (const EndlessPassRewardData& row : TableLoader<CustomGameDataCenter>::Table()->EndlessPassReward.Values()) {
        const Handle<UIZVPassRewardSlotView> slot =
            &view.srcSlot.Instantiate<UIZVPassRewardSlotView>(&view.scroll->Content());
        // Slots alternate by the number made so far: the first goes right, the second left.
        slot->Init(row, id, _slots.size() % 2 == 0);
        slot->btnClaim->onClick.Connect(this, [this, slot] { GetItem(*slot); });
        _slots.push_back(slot);
        if (row.Id == id) current = slot;
    }
    // When no row has the given id, as after the last step, the list opens at its end.
    if (!_slots.empty()) view.scroll->ScrollTo((current ? current : _slots.back())->GetNode());
    RefreshClaimAll();
}

void UIZVpassPopupController::GetItem(UIZVPassRewardSlotView& slot) {
    const std::optional<ItemData>& listed = slot.Item();
    if (!listed) return;  // nothing left to claim
    // Complete empties the slot's own item, so the claim works on a copy.
    const ItemData item = *listed;
    if (IsBallItem(item.itemId)) {
        // A ball has a reveal of its own, which takes the ball's number counted from BallItemBase
        // instead of an item.
        CreatePopup<UIRewardPopupController>()->SettingRewardBall(item.itemId - BallItemBase);
        RewardHelper::GetReward(item, AsListed);
    } else {
        RevealAndGrant({&item, 1});
    }
    slot.Complete();
    FinishClaim(false);
}

void UIZVpassPopupController::AllReceive() {
    std::vector<ItemData> items;
    for (const auto& slot : _slots) {
        const std::optional<ItemData>& item = slot->Item();
        if (!item) continue;
        // The copy has to be taken before Complete clears the slot. Gathering everything first
        // gives one reveal, one grant and one save for the whole list.
        items.push_back(*item);
        slot->Complete();
    }
    // Without a claimable slot there is only a message, and nothing is saved.
    if (items.empty()) return ToastMessage::Message(Localize("Common_Toast_Claim_all_No_Reward"));
    RevealAndGrant(items);
    FinishClaim(true);
}

void UIZVpassPopupController::FinishClaim(bool cloud) {
    // The claimed steps live in the shell's record, the rewards in the items and buffs.
    Managers::Data()
        .SaveCustomStorage(cloud,
                           {.types = {Brel::StoredType::Of<UserItemData>(), Brel::StoredType::Of<UserBuffData>()}})
        .Detach();
    // The save is detached, so the popup is refreshed without waiting for it. The slots must be
    // completed by now, as their items decide the result.
    RefreshClaimAll();
}

void UIZVpassPopupController::RefreshClaimAll() {
    // An empty list counts as nothing to claim too, since none_of holds for it.
    GetView<UIZVpassPopupView>().objNothingToClaim->SetActive(
        std::ranges::none_of(_slots, [](const auto& slot) { return slot->Item().has_value(); }));
}

}  // namespace Orvane::UI
