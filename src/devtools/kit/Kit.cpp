/*
 * Turns boxed values into text and keeps a control's caption in its text node. That node holds the
 * only copy, so reads and writes both go through the handle.
 */
#include "devtools/kit/Kit.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"

namespace Orvane::DevTools {

ORVANE_COMPONENT(RuntimeControl, Component, _Label, _hideBlankLabel)

std::string TextOf(const Boxed& value) {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else {
                return ToString(held);
            }
        },
        value);
}

void RuntimeControl::OnCreate() {
    // Setting the caption again applies _hideBlankLabel to the text already there. The copy is
    // needed because Label() refers to the very string that SetLabel replaces.
    SetLabel(std::string(Label()));
}

const std::string& RuntimeControl::Label() const {
    return _Label->GetText();
}

void RuntimeControl::SetLabel(std::string_view label) {
    _Label->SetText(label);
    _Label->SetNodeActive(!_hideBlankLabel || !Strings::IsBlank(label));
}

bool RuntimeControl::EnableRichText() const {
    return _Label->rich;
}

void RuntimeControl::SetEnableRichText(bool enable) {
    _Label->rich = enable;
}

}  // namespace Orvane::DevTools
