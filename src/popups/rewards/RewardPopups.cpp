/*
 * Reveals won items one by one in a popup. SettingRewardItems builds the icons with their content
 * hidden; StartReward then runs Reveal, which calls the virtual steps before, between and after
 * the icons and finally waits for the tap that sets the result. Derived controllers use those
 * steps to scroll the grid, swap items for their conversion or open a box first. The icon list is
 * the state they share, so it has to be filled before StartReward; left empty, it ends the reveal
 * without a tap.
 */
#include "popups/rewards/RewardPopups.h"

#include "engine/core/Wait.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "popups/rewards/ItemBox.h"
#include "popups/rewards/RewardViews.h"
#include "services/items/ItemController.h"
#include "services/items/MergeItems.h"
#include "services/localisation/LocalizationManager.h"
#include "services/resources/PrefabsManagers.h"
#include "services/sound/SoundPlayer.h"
#include "services/tables/GameDataCenter.h"
#include "widgets/items/ItemIconController.h"

namespace Orvane::UI {
namespace {

constexpr float SecondsPerIcon = 0.3f;
constexpr float SecondsBeforeConversion = 0.5f;
constexpr int IconsPerRow = 3;
constexpr int IconsInView = 9;
/// The icon's badges for an item at its maximum and for a ball that the player has.
constexpr int MaxedTag = 0;
constexpr int OwnedTag = 1;

}  // namespace

void RewardRevealController::Initialize(PopupView& view) {
    PopupController::Initialize(view);
    // Both prompts start hidden; AwaitTap shows one when its tap is due.
    SetActiveIfPresent(View().objTapToOpen, false);
    SetActiveIfPresent(View().objTapToContinue, false);
}

RewardRevealView& RewardRevealController::View() const {
    return GetView<RewardRevealView>();
}

void RewardRevealController::SettingRewardItems(std::span<const ItemData> listItem) {
    std::vector<ItemData> merged;
    MergeItems(merged, listItem);
    for (const ItemData& item : merged) {
        const ItemListData* row = Tables().ItemList.GetData(item.itemId);
        // A skipped item gets no icon, so a list of nothing but such items counts as empty and
        // Reveal closes the popup without a tap.
        if (!row || !row->Visible) continue;
        const auto icon = ItemIconController::Create(View().srcItemIconView, *View().transItemIconGrid, item);
        icon->SetVisibleContent(false);
        OnIconCreated(*icon);
        _listItemIconController.push_back(icon);
    }
}

void RewardRevealController::StartReward() {
    RunTask(Reveal());
}

Task<> RewardRevealController::Reveal() {
    if (IsEmpty()) {
        // A frame later, so that the caller, who awaits the answer next, still gets it.
        co_await NextFrame();
        co_return SetTaskResult(true);
    }
    co_await BeforeIcons();
    for (int index = 0; const auto& icon : _listItemIconController) {
        // Runs before the content is shown, so that the list has been moved to a new row by the
        // time its first icon appears.
        BeforeIcon(index++);
        icon->SetVisibleContent(true);
        View().PlayItemSound();
        co_await DelayUnscaled(SecondsPerIcon);
    }
    co_await AfterIcons();
    co_await CloseAtNextTap();
}

Task<> RewardRevealController::AwaitTap(Handle<Node> prompt) {
    SetActiveIfPresent(prompt, true);
    co_await NextRaise(View().btnTouchTap->onClick);
    SetActiveIfPresent(prompt, false);
}

Task<> RewardRevealController::CloseAtNextTap() {
    co_await AwaitTap(View().objTapToContinue);
    SetTaskResult(true);
}

Task<> ScrollingRewardController::BeforeIcons() {
    ScrollView& list = *GetView<UIRewardPopupView>().sr;
    list.SetNormalizedPosition({0, 1});
    // Scrolling by hand is off during the reveal, where it would compete with the positions that
    // BeforeIcon sets. AfterIcons turns it on again, but only for more than nine icons.
    list.SetEnabled(false);
    co_return;
}

void ScrollingRewardController::BeforeIcon(int index) {
    const int count = static_cast<int>(_listItemIconController.size());
    // Nothing moves for nine icons or fewer, before index 6, or within a row. With 12 icons, index
    // 6 gives shown = 9/12 and position 0.25, and index 9 gives 12/12 and position 0. With 10
    // icons, index 9 gives 12/10 and so -0.2.
    if (count <= IconsInView || index < IconsInView - IconsPerRow || index % IconsPerRow != 0) return;
    const float shown = static_cast<float>(index + IconsPerRow) / static_cast<float>(count);
    // Past the last row this goes below 0; the list itself stops at its end.
    GetView<UIRewardPopupView>().sr->SetNormalizedPosition({0, 1 - shown});
}

Task<> ScrollingRewardController::AfterIcons() {
    GetView<UIRewardPopupView>().sr->SetEnabled(_listItemIconController.size() > IconsInView);
    co_return;
}

void UIRewardPopupController::SettingRewardBall(int index) {
    GetView<UIRewardPopupView>().SetBallReward(index);
    View().PlayItemSound();
    // Reveal is bypassed here, as there are no icons to go through: the next tap closes the popup.
    RunTask(CloseAtNextTap());
}

void UIRewardPopupController::OnIconCreated(ItemIconController& icon) {
    const int itemId = icon.ItemId();
    // Compares the amount held before the grant. Were the items granted first, one that only now
    // reaches its maximum would be marked as well. The conversion row required here is the one
    // that AfterIcons looks up later.
    icon.isChange =
        ItemController::Amount(itemId) == Tables().ItemList.At(itemId).MaxValue && Tables().ItemConvert.GetData(itemId);
    if (icon.isChange) icon.SetTag(itemId > BallItemBase ? OwnedTag : MaxedTag);
}

Task<> UIRewardPopupController::AfterIcons() {
    // The base step comes first, so a long list can already be scrolled while the conversions are
    // still to come.
    co_await ScrollingRewardController::AfterIcons();
    co_await DelayUnscaled(SecondsBeforeConversion);
    for (const auto& icon : _listItemIconController) {
        if (!icon->isChange) continue;
        const ItemConvertData& conversion = Tables().ItemConvert.At(icon->ItemId());
        // Switching it off and on plays its entrance again.
        icon->SetActive(false);
        icon->SetItem(ItemData(conversion.TargetItemId, conversion.TargetItemValue));
        icon->SetTag(-1);
        icon->SetActive(true);
    }
}

void UIAngelRewardPopupController::SetText(int num) {
    View().SetTitle(Localize("NewbieCare_Complete_Title", num));
    View().SetDesc(Localize("NewbieCare_Complete_Desc", num));
}

void UIRewardBoxPopupController::Initialize(PopupView& view) {
    RewardRevealController::Initialize(view);
    BackButtonStatus = AndroidBackButtonStatus::BlockBackButton;
}

void UIRewardBoxPopupController::SettingBoxType(int boxId) {
    const BoxInfoData* row = Tables().BoxInfo.GetData(boxId);
    const Template look = row ? ItemBoxPrefabsManager::Instance().GetResource(row->ResourcesName) : Template();
    // Without a row or a template, _itemBox stays empty, and BeforeIcons then lets the icons start
    // at once.
    if (!look) return;
    Node& box = look.Instantiate(GetView<UIRewardBoxPopupView>().rectPivotItemBox.Get());
    _itemBox = box.TryGet<ItemBox>();
    // A template whose root has no ItemBox is removed again, since nothing could open it.
    if (!_itemBox) return box.Destroy();
    if (_itemBox->soundAppearingBox) _itemBox->soundAppearingBox->PlaySound();
    _itemBox->ChangeState(ItemBox::State::Show);
}

// Lets the Show animation from SettingBoxType end before asking for a tap. After the tap, the
// icons wait for the burst event and not for the end of the Open animation.
Task<> UIRewardBoxPopupController::BeforeIcons() {
    if (!_itemBox) co_return;
    co_await _itemBox->boxAnim->WaitForEnd();
    co_await AwaitTap(View().objTapToOpen);
    if (_itemBox->soundOpenBox) _itemBox->soundOpenBox->PlaySound();
    _itemBox->ChangeState(ItemBox::State::Open);
    co_await NextRaise(_itemBox->OnBoxOpenEvent);
}

}  // namespace Orvane::UI
