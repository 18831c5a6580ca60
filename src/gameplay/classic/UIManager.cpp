/*
 * Creates classic popups from templates, keeps them by name and stacks them by sorting order. Show
 * hands out the next order and closing takes one back, while the popup stays in the map for reuse.
 */
#include "gameplay/classic/UIManager.h"

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Scenes.h"
#include "gameplay/classic/ResourceManager.h"

namespace Orvane {

Node& UIManager::Root() {
    const std::string name = "@UI_Root";
    Node* root = Scenes::Find(name);
    return root ? *root : Node::Create(name);
}

void UIManager::SetCanvas(Canvas& canvas) {
    canvas.sortingLayer = SortingLayer::UI;
    canvas.SetReferenceSize({Define::ScreenX, Define::ScreenY});
}

void UIManager::ClosePopupUI(UI_Popup& popup) {
    popup.SetNodeActive(false);
    --_order;
}

void UIManager::CloseAllPopupUI() {
    for (const auto& [name, popup] : _popups)
        if (popup) ClosePopupUI(*popup);
}

void UIManager::ResetScene() {
    _popups.clear();
    _order = Define::firstOrder;
}

// "Orvane::PausePopup" becomes "PausePopup". Without a colon, rfind gives npos, which wraps to 0
// when 1 is added, and the whole name is kept.
std::string UIManager::ClassName(const std::type_info& type) {
    const std::string name = TypeName(type);
    return name.substr(name.rfind(':') + 1);
}

Node& UIManager::Make(const std::string& path, Node* parent) {
    Node* node = Classic::ResourceManager::Instantiate(path, parent);
    if (!node) throw std::invalid_argument("There is no template " + path);
    return *node;
}

void UIManager::Show(UI_Popup& popup, Node* parent) {
    popup.GetNode().SetParent(parent ? parent : &Root());
    popup.SetNodeActive(true);
    // Writes to the canvas that UI_Popup::Init sets up, so that must have run by now.
    popup.SetSortingOrder(_order++);
}

}  // namespace Orvane
