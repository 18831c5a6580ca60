#pragma once

#include "services/items/ItemModel.h"
#include "services/screens/ControllerFactory.h"
#include "widgets/items/ItemIconView.h"

namespace Orvane::UI {

/// Keeps an indicator showing the player's amount of one item, the countdown to its next recharge, and the time left
/// of a buff that makes it unlimited.
class UIItemIndicatorController : public Controller {
public:
    /// Once, right after the controller is made. It ends with the view.
    virtual void Initialize(UIItemIndicatorView& indicatorView, int itemId);
    void SetButton(bool value) { _indicatorView->isButton = value; }
    int ItemId() const { return _itemId; }

protected:
    virtual void Subscribe();
    virtual void RefreshUI();
    /// A running buff has been seen to end.
    virtual void OnBuffOffEvent() {}
    virtual void OnClickButtonEvent() {}
    virtual void Dispose() { UnsubscribeAll(); }
    void RefreshItemIcon();

    Handle<UIItemIndicatorView> _indicatorView;
    std::shared_ptr<ItemModel> _model;
    int _itemId = 0;

private:
    void CountDownCharge();
    void CountDownBuff(int buffId);

    bool _isCharging = false;
};

/// Shows free and bought coins as one number; a tap opens the shop.
class UIItemIndicatorCoinController final : public UIItemIndicatorController {
    void Subscribe() override;
    void RefreshUI() override;
    void OnClickButtonEvent() override;
};

/// A tap offers hearts.
class UIItemIndicatorHeartController final : public UIItemIndicatorController {
    void OnClickButtonEvent() override;
};

/// Gives the indicator view on its node the controller that fits `itemType`.
class UIItemViewAutoConnector : public Component {
public:
    int itemType = 0;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    std::shared_ptr<UIItemIndicatorController> _itemIndicatorController;
};

}  // namespace Orvane::UI
