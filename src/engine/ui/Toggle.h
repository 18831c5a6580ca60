#pragma once

#include "engine/ui/Button.h"

namespace Orvane {

/// A button that each click switches on or off. It shows its descendant "on" or its descendant "off".
class Toggle : public Button {
public:
    Signal<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnClicked() override;

private:
    OptionalHandle<Node> _on;
    OptionalHandle<Node> _off;
    bool _isOn = false;
};

}  // namespace Orvane
