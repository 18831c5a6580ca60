#pragma once

#include "engine/scene/Component.h"

namespace Orvane::UI {

class UIShopView;

/// The lobby's shop page: every product, brought up to date at each visit.
class UIShop : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void CheckSnapScrollEvent(int index);

    Handle<UIShopView> _shopView;
    int _screenIndex = -1;
    bool _isEnter = false;
};

}  // namespace Orvane::UI
