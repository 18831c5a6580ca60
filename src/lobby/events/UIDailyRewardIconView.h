#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Node.h"

namespace Orvane {
class Button;
class Text;
}  // namespace Orvane

namespace Orvane::UI {

/// The lobby's icon of the attendance reward: a red dot while one is due, and the time until tomorrow.
class UIDailyRewardIconView : public Component {
public:
    /// Opens the attendance popup, or says at which level it unlocks.
    Task<> OnClickEvent();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void RefreshUI();

    Handle<Button> _btnClick;
    Handle<Text> _textRemainTomorrow, _textLimitLevel;
    Handle<Node> _objRedDot, _objLimitLevel;
    DateTime _tomorrowDateTime;
    bool _isUnlocked = false;
};

}  // namespace Orvane::UI
