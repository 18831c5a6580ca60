#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "services/screens/ControllerFactory.h"
#include "widgets/trail/TrailIconEmitter.h"

namespace Orvane::UI {

class EventIconController;
class UIDailyRewardIconView;
class UIHomeView;
class UIRemoveAdsDoublePackIcon;

/// What happens whenever the lobby opens: the home page gets its gauges and icons, pays out what the last game earned,
/// makes its offers, and leads the player to a feature that has just been unlocked.
///
/// Each step holds its own touch block, so input is free while a popup waits, and however the sequence ends.
class UIHomeController final : public Controller {
public:
    /// The whole sequence. Run it on the view, with which it has to end.
    Task<> Initialize(Handle<UIHomeView> view);

private:
    void WeeklyChallengeSetting();
    void EventIconSetting();

    Task<> CheckGetRewardBoxList();
    Task<> CheckGetRewardWeeklyChallenge();
    Task<> FlyWeeklyPoints();
    Task<> CheckCrownAction();
    Task<> SerialWinRewardCheck();
    void CheckAttendance();
    /// Starts at most one.
    void CheckTutorial();
    /// False when the lobby has no such page.
    bool MoveToPage(std::string_view prefabName);

    Handle<UIHomeView> _view;
    std::vector<std::shared_ptr<EventIconController>> _listEventControllers;
    std::shared_ptr<EventIconController> _weeklyChallengeEventIconController;
    Handle<UIDailyRewardIconView> _dailyRewardIcon;
    Handle<UIRemoveAdsDoublePackIcon> _doublePackIcon;
    std::unique_ptr<TrailIconEmitter> _trailHomeToWeeklyChallengeEmitter;
};

}  // namespace Orvane::UI
