/*
 * Shows the coming stage, the win streak and a toggle for each visible booster, and turns the
 * toggles into the boosts of the next game. Initialize builds the toggles and then introduces new
 * boosts one after another. Until the player confirms, the choice is read live from the toggles;
 * confirming freezes it. Both the list of active boosts and the spending then work from that
 * frozen copy, so they agree with each other.
 */
#include "popups/play/UIPlaySelectBoostPopupController.h"

#include <algorithm>

#include "engine/core/Wait.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "popups/play/UISerialWInBonusPopupController.h"
#include "popups/play/UIToggleItemIndicatorController.h"
#include "popups/play/UITutorialBoostItemPopupController.h"
#include "popups/result/StageInfoButtonView.h"
#include "services/common/CommonStaticValue.h"
#include "services/common/SerialWinCalculator.h"
#include "services/flow/FlowInterfaces.h"
#include "services/flow/GameService.h"
#include "services/items/ItemController.h"
#include "services/localisation/LocalizationManager.h"
#include "services/rules/TutorialUtils.h"
#include "services/screens/TouchBlock.h"
#include "services/tables/GameDataCenter.h"
#include "widgets/items/ItemIconController.h"

namespace Orvane::UI {
namespace {

constexpr int TogglesAtFullSize = 3;
constexpr float CrowdedScale = 0.8f;
/// Lets the popup come to rest before the first introduction.
constexpr float FirstTutorialDelay = 0.5f;

}  // namespace

ORVANE_COMPONENT(UIPlaySelectBoostPopupView, PopupView, transContent, transSerialContent, srcItemIconView,
                 srcItemIndicatorToggleSelector, btnSerialWinBonusInfo, stageInfoButtonView, _textSerialWin,
                 _textLockedLevel, _arrCrownObject, _objUnlockedSerialWinBonus, _objLockedSerialWinBonus,
                 _objSerialBonusEmpty)

void UIPlaySelectBoostPopupView::SetSerialWinCount(int count) {
    _textSerialWin->SetText(std::to_string(count));
    // A streak of 2 lights the first two crowns. One longer than the row lights them all, and only
    // the number tells the rest.
    for (int i = 0; const auto& crown : _arrCrownObject) crown->SetActive(i++ < count);
    SetActiveIfPresent(_objSerialBonusEmpty, count == 0);
}

void UIPlaySelectBoostPopupView::SetSerialWinLock(bool locked, int unlockLevel) {
    _objUnlockedSerialWinBonus->SetActive(!locked);
    _objLockedSerialWinBonus->SetActive(locked);
    _textLockedLevel->SetText(Localize("Common_UnlockLevel_Info", unlockLevel));
}

void UIPlaySelectBoostPopupView::CheckGridScale() {
    // Hidden children do not count: three visible toggles keep full size, a fourth brings the
    // scale to 0.8.
    const auto shown =
        std::ranges::count_if(transContent->ChildView(), [](const auto& child) { return child->IsActive(); });
    transContent->SetScale(shown > TogglesAtFullSize ? CrowdedScale : 1);
}

void UIPlaySelectBoostPopupController::Initialize(PopupView& popupView) {
    PlayPopupController::Initialize(popupView);
    auto& view = GetView<UIPlaySelectBoostPopupView>();
    view.btnSerialWinBonusInfo->onClick.Connect(this, [] { CreatePopup<UISerialWInBonusPopupController>(); });

    const int unlockLevel = CommonStaticValue::GetLevelUnlockSerialWin();
    // The streak opens at the unlock level itself; one level below it is still locked.
    view.SetSerialWinLock(GameService::UserInfo::StageLevel() < unlockLevel, unlockLevel);
    view.SetSerialWinCount(GameService::UserInfo::WinStreak());
    // This call and the next are virtual, so a derived popup can swap in its own bonus row and
    // stage display.
    CreateSerialWinBonusItem();
    ShowStage();
    CreateToggleItem();
    // Has to follow CreateToggleItem, as it walks the list of toggles built there.
    RunTask(IntroduceNewBoosts());
}

void UIPlaySelectBoostPopupController::CreateToggleItem() {
    auto& view = GetView<UIPlaySelectBoostPopupView>();
    for (const ItemListData& row : Tables().ItemList.Values()) {
        if (row.SubType != ItemSubType::Booster || !row.Visible) continue;
        auto& toggleView =
            view.srcItemIndicatorToggleSelector.Instantiate<UIToggleItemIndicatorView>(&*view.transContent);
        toggleView.GetNode().SetName(Format("boost{0}", row.Id));
        // The controllers are kept because they hold the state that ChosenBoosts reads when the
        // player confirms.
        _listToggleItemController.push_back(ControllerFactory::Create<UIToggleItemIndicatorController>());
        _listToggleItemController.back()->Initialize(toggleView, row.Id);
    }
    // Only after the loop, since the scale depends on how many toggles there are.
    view.CheckGridScale();
}

Node& UIPlaySelectBoostPopupController::AddBonusIcon(const ItemData& item) {
    const auto& view = GetView<UIPlaySelectBoostPopupView>();
    // Hands back the icon's node so that a derived popup can restyle it, as one that fades
    // unearned bonuses does.
    return ItemIconController::Create(view.srcItemIconView, *view.transSerialContent, item, "x{0}")->View().GetNode();
}

void UIPlaySelectBoostPopupController::CreateSerialWinBonusItem() {
    for (const ItemData& item : SerialWinCalculator::CalculateSerialWinBonusItem(GameService::UserInfo::WinStreak()))
        AddBonusIcon(item);
}

void UIPlaySelectBoostPopupController::ShowStage() {
    using namespace GameService;
    auto& view = GetView<UIPlaySelectBoostPopupView>();
    view.SetTitle(IsActiveInfinityMode() ? Localize("StageEntrance_Title_Infinity", UserInfo::InfinityStageLevel())
                                         : Localize("StageEntrance_Title", UserInfo::StageLevel()));
    view.stageInfoButtonView->ShowCurrentStage();
}

Task<> UIPlaySelectBoostPopupController::IntroduceNewBoosts() {
    float delay = FirstTutorialDelay;
    // The loop stays suspended inside the list while an introduction runs, so the list must not
    // change until the last one is over.
    for (const auto& toggle : _listToggleItemController)
        if (TutorialUtils::IsCanWatchedTutorial(toggle->ItemId()))
            co_await IntroduceBoost(toggle, std::exchange(delay, 0));
}

Task<> UIPlaySelectBoostPopupController::IntroduceBoost(std::shared_ptr<UIToggleItemIndicatorController> toggle,
                                                        float delay) {
    // Keeps taps away during the delay and while the tutorial is set up. It is released before the
    // answer is awaited, because the player has to tap the tutorial.
    TouchBlock block;
    co_await DelayUnscaled(delay);
    const auto tutorial = CreatePopup<UITutorialBoostItemPopupController>();
    tutorial->CopyObject(toggle->View().GetNode(), true);
    // The message key is built from the item's id: item 7 would use Tutorial_Set_Booster_7, so
    // each introduced booster needs a text of its own.
    tutorial->StartMessage(Format("Tutorial_Set_Booster_{0}", toggle->ItemId()));
    block.Release();

    co_await tutorial->AwaitResult();
    // Works the toggle as a click would, once the tutorial has been answered. Only then is it
    // marked as watched, so an introduction that is cut short is not recorded as seen.
    toggle->OnClickButtonEvent();
    TutorialUtils::WatchTutorialItem(toggle->ItemId());
}

std::vector<UIPlaySelectBoostPopupController::ChosenBoost> UIPlaySelectBoostPopupController::ChosenBoosts() const {
    // After confirming, the toggles are no longer consulted, so a boost that was free at that
    // moment is not charged for later.
    if (_confirmed) return *_confirmed;
    std::vector<ChosenBoost> chosen;
    for (const auto& toggle : _listToggleItemController)
        if (toggle->IsActive()) chosen.push_back({toggle->ItemId(), toggle->IsFree()});
    return chosen;
}

std::vector<ItemData> UIPlaySelectBoostPopupController::GetActiveBoostItemList() const {
    std::vector<ItemData> boosts;
    // Free boosts are listed too, each with an amount of 1; being free matters only to the
    // spending.
    for (const ChosenBoost& boost : ChosenBoosts()) boosts.emplace_back(boost.itemId, 1);
    return boosts;
}

void UIPlaySelectBoostPopupController::PreProcessOnLoadScene() {
    for (const ChosenBoost& boost : ChosenBoosts()) {
        // A free boost is neither traced nor taken from the player's items. With one free and one
        // paid boost chosen, both go into the game, and only the paid one drops by 1.
        if (boost.free) continue;
        Report(&IGameEvents::AddItemTraceCacheItem, boost.itemId);
        ItemController::ChangeItem(ItemData(boost.itemId, -1));
    }
}

}  // namespace Orvane::UI
