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
    UIToggleItemIndicatorView& View() const;

private:
    void RefreshUI() override;
    void OnBuffOffEvent() override { SetActive(false); }
    void SetActive(bool active);
    Task<> OnClickToggle();

    bool _isActive = false;
};

}  // namespace Orvane::UI
