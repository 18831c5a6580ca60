#include "devtools/kit/Panels.h"

#include "engine/render/Image.h"
#include "engine/scene/Fields.h"

namespace Orvane::DevTools {
namespace {

constexpr float TopGap = 16;
constexpr float BottomGap = 24;

Sprite IconOf(HelpBoxMessageType type) {
    switch (type) {
        case HelpBoxMessageType::Info: return Sprite::Get("console.infoicon");
        case HelpBoxMessageType::Warning: return Sprite::Get("console.warnicon");
        case HelpBoxMessageType::Error: return Sprite::Get("console.erroricon");
        default: return {};
    }
}

}  // namespace

ORVANE_COMPONENT(RuntimeHelpBox, RuntimeControl, _Icon, _messageType)
ORVANE_REGISTER(SafeAreaPanel)

void RuntimeHelpBox::OnCreate() {
    RuntimeControl::OnCreate();
    SetMessageType(_messageType);
}

void RuntimeHelpBox::SetMessageType(HelpBoxMessageType type) {
    _messageType = type;
    _Icon->sprite = IconOf(type);
    _Icon->SetNodeActive(!!_Icon->sprite);
}

void SafeAreaPanel::Arrange(Axis axis) {
    SafeArea::Arrange(axis);
    GetNode().SetMargins({.top = TopGap, .bottom = BottomGap});
}

}  // namespace Orvane::DevTools
