#pragma once

#include "engine/scene/Component.h"

namespace Orvane {

class Button;
class CanvasGroup;

/// Covers the item slots while a volley is in the air. It recalls the balls or speeds the game up, and does the latter
/// by itself when the volley lasts long.
class FiringBar : public Component {
public:
    bool IsFiring() const { return _isFiring; }
    /// Shows or hides the bar.
    void SetFiring(bool firing);
    /// Only during a volley.
    void ActiveRetrieveBtn(bool active);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    Task<> SpeedUpWhenLong();
    void Retrieve();

    Handle<Button> _btnRetrieve, _btnSpeedUp;
    Handle<CanvasGroup> _covered;
    bool _isFiring = false;
};

}  // namespace Orvane
