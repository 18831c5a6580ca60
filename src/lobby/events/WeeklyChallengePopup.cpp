/*
 * Builds the weekly challenge's popup: the ladder of steps, a gauge for the step being climbed and
 * the time left. Initialize reads the current step's id once and hands it to both the slots and
 * the gauge, so the two agree. Without a week it stops after connecting the guide button, and the
 * countdown is not started.
 */
#include "lobby/events/WeeklyChallengePopup.h"

#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "lobby/events/WeeklyChallenge.h"
#include "popups/guides/ContentGuides.h"
#include "services/items/ItemController.h"
#include "services/localisation/LocalizationManager.h"
#include "services/records/PlayerRecords.h"
#include "services/rules/WeeklyChallengeManager.h"
#include "services/tables/GameDataCenter.h"
#include "widgets/items/ItemIconController.h"

namespace Orvane::UI {

ORVANE_COMPONENT(UIWeeklyChallengeRewardSlotView, Component, _textLevel, _textCost, _horizontalLayoutGroup,
                 _rewardItemIconView, _anim)
ORVANE_COMPONENT(UIWeeklyChallengeInfoPopupView, EventPopupView, btnContentGuide, rewardItemIconView, list,
                 srcRewardView, _textRemainTime)

void ShowWeeklyReward(ItemIconView& view, const WeeklyChallengeRewardData& step) {
    const auto icon = ControllerFactory::Create<ItemIconController>();
    icon->Initialize(view);
    icon->SetItem(ItemData(step.Reward.ItemId, step.Reward.ItemValue));
}

void UIWeeklyChallengeRewardSlotView::Show(const WeeklyChallengeRewardData& step, int currentId) {
    // Step 3 keeps the layout's order and step 4 reverses it.
    _horizontalLayoutGroup->reverse = step.Id % 2 == 0;
    _textLevel->SetText(std::to_string(step.Id));
    _textCost->SetText(std::to_string(step.Exp));
    ShowWeeklyReward(*_rewardItemIconView, step);
    // With step 3 current, step 2 plays Unlock, 3 plays Current and 4 plays Lock; an id past the
    // last step leaves the whole ladder on Unlock.
    _anim->Play(step.Id == currentId ? "Current" : step.Id < currentId ? "Unlock" : "Lock");
}

void UIWeeklyChallengeInfoPopupView::Update() {
    // The flag keeps WeeklyTimeLeft from being asked before a week is known to exist.
    if (_followsRemainTime) _textRemainTime->SetText(WeeklyTimeLeft());
}

void UIWeeklyChallengeInfoPopupController::Initialize(PopupView& view) {
    PopupController::Initialize(view);
    GetView<UIWeeklyChallengeInfoPopupView>().btnContentGuide->onClick.Connect(
        this, [] { CreatePopup<ContentGuideWeeklyChallengePopupController>(); });
    const auto& week = WeeklyChallengeManager::Instance();
    if (!week.HasWeeklyChallengeData()) return;
    const int currentId = week.GetWeeklyChallengeData()->RewardId;
    GenerateRewardSlots(currentId);
    RefreshUI(currentId);
    GetView<UIWeeklyChallengeInfoPopupView>().FollowRemainTime();
}

void UIWeeklyChallengeInfoPopupController::GenerateRewardSlots(int currentId) {
    const auto& view = GetView<UIWeeklyChallengeInfoPopupView>();
    // The list opens at the step being climbed, or at the last one when no step is.
    const Node* current = nullptr;
    // Overwritten on each turn, so it ends as the slot made last.
    const Node* last = nullptr;
    for (const WeeklyChallengeRewardData& step : Tables().WeeklyChallengeReward.Values()) {
        auto& slot = view.srcRewardView.Instantiate<UIWeeklyChallengeRewardSlotView>(&view.list->Content());
        slot.Show(step, currentId);
        last = &slot.GetNode();
        if (step.Id == currentId) current = last;
    }
    // An empty table leaves both null, and the list is not scrolled.
    if (const Node* focus = current ? current : last) view.list->ScrollTo(*focus);
}

void UIWeeklyChallengeInfoPopupController::RefreshUI(int currentId) {
    auto& view = GetView<UIWeeklyChallengeInfoPopupView>();
    const WeeklyChallengeRewardData* step = CurrentWeeklyStep();
    if (step) {
        // The whole amount, including points the home gauge may still hold back.
        view.SetGauge(ItemController::Amount(EItem::WeeklyChallengePoint), step->Exp);
    } else {
        view.sliderProgress->SetValue(1);
        view.textProgress->SetText(Localize("Weekly_Full"));
        // A finished ladder shows its last reward: with ten steps the current id is 11, and 11 - 1
        // finds step 10.
        step = Tables().WeeklyChallengeReward.GetData(currentId - 1);
    }
    // Still null when the table has no such row, and the icon is then left alone.
    if (step) ShowWeeklyReward(*view.rewardItemIconView, *step);
}

}  // namespace Orvane::UI
