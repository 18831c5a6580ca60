/*
 * Gives a message box the icon of its kind and a safe-area panel its further gaps. The box's state
 * is its message type: SetMessageType stores it, looks up the picture and shows or hides the icon
 * node, and creation goes through the same path.
 */
#include "devtools/kit/Panels.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Fields.h"

namespace Orvane::DevTools {
namespace {

constexpr float TopGap = 16;
constexpr float BottomGap = 24;

/// Where the kit's pictures lie: the art folder of that name.
constexpr std::string_view Textures = "Textures/";

/// The picture at `path`, a folder and a name.
Sprite TextureAt(std::string_view path) {
    const auto slash = path.rfind('/');
    const Sprite sprite = Sprite::Find(path.substr(slash + 1));
    // The lookup is by name alone, so a picture of that name in another group counts as missing.
    // For "Textures/console.infoicon" the group must be "Textures".
    if (sprite && sprite.Group() == path.substr(0, slash)) return sprite;
    Log::Fault(fmt::format("There is no texture '{}'", path));
    return {};
}

Sprite IconOf(HelpBoxMessageType type) {
    const auto texture = [](std::string_view name) { return TextureAt(std::string(Textures).append(name)); };
    switch (type) {
        case HelpBoxMessageType::Info: return texture("console.infoicon");
        case HelpBoxMessageType::Warning: return texture("console.warnicon");
        case HelpBoxMessageType::Error: return texture("console.erroricon");
        // None yields an empty sprite without logging a fault, and SetMessageType then hides the
        // icon node.
        default: return {};
    }
}

}  // namespace

ORVANE_COMPONENT(RuntimeHelpBox, RuntimeControl, _Icon, _messageType)
ORVANE_REGISTER(SafeAreaPanel)

RuntimeHelpBox& RuntimeHelpBox::Create(std::string_view label, HelpBoxMessageType type, Node* parent) {
    auto& box = CreateControl<RuntimeHelpBox>("RuntimeHelpBox", parent);
    box.SetLabel(label);
    box.SetMessageType(type);
    return box;
}

void RuntimeHelpBox::OnCreate() {
    RuntimeControl::OnCreate();
    // Brings the icon in line with the type that the field already holds.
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
