#pragma once

#include <string>
#include <variant>

#include "engine/core/Signal.h"
#include "engine/scene/Template.h"

namespace Orvane {
class Text;
}

// The control kit for developer screens. Each control is a piece in assets/devtools/pieces/kit.xml, which is its markup
// and its style; the classes here are the behaviour.
namespace Orvane::DevTools {

/// A control's value, whatever its type.
using Boxed = std::variant<std::monostate, bool, int, float, std::string>;

std::string TextOf(const Boxed& value);

/// A control whose value a page binds to an observable one.
class IReactiveValueChangedCallback {
public:
    Signal<const Boxed&> OnValueChanged;

    /// Shows a change made elsewhere. It raises nothing, and a value of another type is ignored.
    virtual void OnUpdateValue(const Boxed& value) = 0;

protected:
    ~IReactiveValueChangedCallback() = default;
};

/// A control with a caption.
class RuntimeControl : public Component {
public:
    const std::string& Label() const;
    void SetLabel(std::string_view label);
    bool EnableRichText() const;
    void SetEnableRichText(bool enable);

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    Handle<Text> _Label;  // NOLINT(bugprone-reserved-identifier): the templates know it as Label
    /// A blank caption gives its room to the rest of the control.
    bool _hideBlankLabel = false;
};

/// Builds a control in code: `CreateControl<RuntimeButton>("RuntimeMiniButton", parent)`.
template <class Control>
Control& CreateControl(std::string_view piece, Node* parent = nullptr) {
    return Template::Parse('<' + std::string(piece) + "/>", std::string(piece)).Instantiate<Control>(parent);
}

}  // namespace Orvane::DevTools
