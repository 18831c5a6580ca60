#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace Orvane {
class Text;
}

namespace Orvane::UI {

/// On a node above a ToolTip: tells it which item to describe.
class IToolTipSource {
public:
    /// 0 for none.
    virtual int ToolTipItemId() const = 0;

protected:
    ~IToolTipSource() = default;
};

/// A bubble with an item's description. It opens when its node is switched on, stays within the screen, and closes at
/// the next press anywhere. Without a source above it, it shows the text that its owner has set.
class ToolTip : public Component {
public:
    Handle<Text> text;

    void SetActiveFalse() { SetNodeActive(false); }
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { _anyPress.Disconnect(); }
    Task<> Show();
    void KeepOnScreen();

    ScopedConnection _anyPress;
};

/// Opens the tooltip below it when it is pressed.
class TooltipBtn : public Component, public IPressHandler, public IToolTipSource {
public:
    int Id = 0;

    int ToolTipItemId() const override { return Id; }
    void Describe(Fields& fields) override;

private:
    void OnPointerDown(const PointerEvent&) override;
};

}  // namespace Orvane::UI
