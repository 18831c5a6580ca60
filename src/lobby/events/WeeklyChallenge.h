#pragma once

#include "lobby/events/EventIconController.h"

namespace Orvane {
struct WeeklyChallengeRewardData;
}

namespace Orvane::UI {

class ItemIconView;

/// The step of the weekly ladder that is being climbed; null without a week, and once every step is paid.
const WeeklyChallengeRewardData* CurrentWeeklyStep();
/// The time left of the week, as a countdown shows it.
std::string WeeklyTimeLeft();

/// Makes the item icon on its node show the week's points.
class WeeklyIconHelper : public Component {
    void OnCreate() override;
};

/// The home page's bar of the weekly challenge.
class UIWeeklyChallengeView final : public EventIconView {
public:
    /// The least time between two tests of the connection, in seconds.
    static constexpr double CheckInterval = 5;

    Handle<ItemIconView> itemIndicatorView, rewardItemIconView;
    Handle<Node> objLocked;
    Handle<Text> textLocked;
    Handle<SoundPlayer> soundLocked;
    OptionalHandle<SoundPlayer> soundOpenRewardPanel, soundCloseRewardPanel;
    /// Raised by a press anywhere, when the connection may be tested again.
    Signal<> CheckConnect;

    void SetVisibleOfflineMode(bool offline);
    /// Chooses the look of the next gain: 2 for doubled points.
    void PlayAnimGain(int type) { _gainType = type < 2 ? 1 : 2; }

    void Describe(Fields& fields) override;

private:
    void Update() override;
    void PlayGainFx() override;

    Handle<Text> _textRemainWeeklyTime;
    Handle<Node> _objOnline, _objOffline;
    double _lastCheckTime = 0;
    int _gainType = 0;
};

/// Climbs the weekly ladder: each step costs points and pays one item. The week is known only online.
class UIWeeklyChallengeController final : public EventIconController {
public:
    void Initialize(EventIconView& view) override;
    void RefreshGauge() override;

private:
    int PointItemId() const override;
    int GetPointMax() const override;
    void OnClickEvent() override;
    Task<> PayReward(int cost) override;

    void RefreshUI();
    Task<> CheckConnect();

    Handle<UIWeeklyChallengeView> _challengeView;
};

}  // namespace Orvane::UI
