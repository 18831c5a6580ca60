#pragma once

#include "widgets/items/UIItemIndicatorController.h"

namespace Orvane::UI {

/// Switches one boost on and off, and offers to buy it when the player has none. A boost that a buff makes unlimited
/// starts on and stays on.
class UIToggleItemIndicatorController final : public UIItemIndicatorController {
public:
    void Initialize(UIItemIndicatorView& indicatorView, int itemId) override;
    void OnClickButtonEvent() override;

    bool IsActive() const { return _isActive; }
    bool IsHaveBuff() const;
    /// Whether the boost goes into the game without being spent: its buff covers it, or covered it when it was
    /// switched on and has not been seen to end yet. The player was shown it as free until then.
    bool IsFree() const { return _isActive && (_heldByBuff || IsHaveBuff()); }
    UIToggleItemIndicatorView& View() const;

private:
    void RefreshUI() override;
    void OnBuffOffEvent() override { SetActive(false); }
    void SetActive(bool active);
    Task<> OnClickToggle();

    bool _isActive = false;
    bool _heldByBuff = false;
};

}  // namespace Orvane::UI
