#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace Orvane {
class Button;
class Text;
}  // namespace Orvane

namespace Orvane::UI {

class EventIconView;
class UIHomeController;
class UIWeeklyChallengeView;

/// The lobby's page of the stages: the coming level, the win streak's crowns and the play button.
class UIHomeView : public Component {
public:
    /// The preference that holds the win streak whose crown has been shown.
    static constexpr std::string_view CrownCacheKey = "ActivatedCrownAnim";
    static constexpr int CrownsPerReward = 3;

    Handle<Button> btnPlay;
    Handle<EventIconView> starEventIconView, levelEventIconView;
    Handle<UIWeeklyChallengeView> weeklyChallengeView;
    Handle<Node> transRightVerticalGroups;
    /// Switched on when the entry sequence has ended.
    OptionalHandle<Node> objActionScript;
    Template srcDailyRewardIconView, srcWeeklyTrail;
    /// Shows the weekly bar, locked, before its level.
    bool weeklyChallengeVisibleStatus = false;
    /// Whether the entry sequence may lead a player to these.
    bool IsDailyChallengeTutorial = true, IsWeeklyChallengeTutorial = true;

    /// The streak's crowns, but for one that is still to be presented.
    void ShowCrowns();
    void SetVisibleCrownCount(int count);
    /// Presents crown `index`, counted from 1, if there is such a one.
    void PlayCrownAction(int index);
    void PlayCrownsDisappear();

    /// Checks the hearts and leads through the play-entry popup into a stage.
    Task<> OnClickPlay();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;

    void ShowLevel();
    Task<> GuideOnFirstVisit();

    Handle<Button> _btnEndlessGuide;
    Handle<Text> _textLevel;
    Handle<Node> _objInfinity, _objPanelCrown, _objFinger;
    std::vector<Handle<Node>> _arrCrownObject;
    std::shared_ptr<UIHomeController> _controller;
};

}  // namespace Orvane::UI
