#pragma once

#include <vector>

#include "services/screens/PopupController.h"

namespace Orvane {
class Animator;
}  // namespace Orvane

namespace Orvane::UI {

class ItemIconView;

/// The seven days of the attendance table that the popup shows.
struct AttendanceWeek {
    static constexpr int Days = 7;
    static constexpr int CycleDays = 28;

    /// Days of the streak before the first one shown.
    int daysBefore = 0;

    /// A week that has just been completed stays until the next reward is due.
    static AttendanceWeek For(int dailyCount, bool isDue);
    int TableId(int slot) const { return (daysBefore + slot) % CycleDays; }
};

enum class DailyRewardState { Normal, CanReward, Rewarded };

/// One day of the attendance popup.
class UIDailyRewardSlotView : public Component {
public:
    Handle<ItemIconView> itemIcon;
    Handle<Button> btnReward;

    void SetDay(int day);
    void ChangeState(DailyRewardState state);
    void Describe(Fields& fields) override;

private:
    Handle<Text> _textDay;
    Handle<Animator> _anim;
};

class UIDailyRewardPopupView : public PopupView {
public:
    std::vector<Handle<UIDailyRewardSlotView>> listDailyRewardSlot;

    void Describe(Fields& fields) override;
};

/// A week of attendance rewards, of which a tap claims today's. Opening it after a missed day starts the streak anew.
class UIDailyRewardPopupController : public PopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_Attend";

private:
    void Initialize(PopupView& view) override;
    void ShowWeek(int dailyCount, bool isDue);
    Task<> OnClickDailyReward(Handle<UIDailyRewardSlotView> slot);
};

class UIDailyPopupController final : public UIDailyRewardPopupController {
public:
    static constexpr std::string_view PrefabPath = "UI/Popup/Popup_Daily";
};

}  // namespace Orvane::UI
