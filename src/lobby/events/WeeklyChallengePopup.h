#pragma once

#include "engine/scene/Template.h"
#include "lobby/events/EventPopups.h"

namespace Orvane {
class Animator;
class HorizontalLayout;
class ScrollView;
struct WeeklyChallengeRewardData;
}  // namespace Orvane

namespace Orvane::UI {

class ItemIconView;

void ShowWeeklyReward(ItemIconView& view, const WeeklyChallengeRewardData& step);

/// One step of the weekly ladder.
class UIWeeklyChallengeRewardSlotView : public Component {
public:
    /// Odd steps lie to the right and even ones to the left. Those below `currentId` are paid.
    void Show(const WeeklyChallengeRewardData& step, int currentId);

    void Describe(Fields& fields) override;

private:
    Handle<Text> _textLevel, _textCost;
    Handle<HorizontalLayout> _horizontalLayoutGroup;
    Handle<ItemIconView> _rewardItemIconView;
    Handle<Animator> _anim;
};

class UIWeeklyChallengeInfoPopupView : public EventPopupView {
public:
    Handle<Button> btnContentGuide;
    Handle<ItemIconView> rewardItemIconView;
    Handle<ScrollView> list;
    Template srcRewardView;

    /// From now on the time left of the week is kept written. A popup without a week leaves it as its template has it.
    void FollowRemainTime() { _followsRemainTime = true; }

    void Describe(Fields& fields) override;

private:
    void Update() override;

    Handle<Text> _textRemainTime;
    bool _followsRemainTime = false;
};

/// Lists the week's ladder, scrolled to the step that is being climbed.
class UIWeeklyChallengeInfoPopupController final : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_WeeklyChallenge";

private:
    void Initialize(PopupView& view) override;
    void GenerateRewardSlots(int currentId);
    void RefreshUI(int currentId);
};

}  // namespace Orvane::UI
