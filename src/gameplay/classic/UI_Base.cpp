/*
 * Passes pointer events on to bound actions, and looks up the named parts of a screen element
 * once, so that Get can later fetch them by type and index.
 */
#include "gameplay/classic/UI_Base.h"

#include <ranges>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Orvane {

void UI_EventHandler::OnPointerDown(const PointerEvent&) {
    _pressed = true;
    _signals[Define::UIEvent::PointerDown].Raise();
}

void UI_EventHandler::OnPointerUp(const PointerEvent&) {
    _pressed = false;
    _signals[Define::UIEvent::PointerUp].Raise();
}

void UI_EventHandler::OnPointerClick(const PointerEvent&) {
    _signals[Define::UIEvent::Click].Raise();
}

void UI_EventHandler::Update() {
    if (_pressed) _signals[Define::UIEvent::Pressed].Raise();
}

std::vector<Handle<Node>>& UI_Base::NewList(std::type_index type) {
    const auto [list, added] = _objects.try_emplace(type);
    // An enumeration's value is the index into its list, so a second set of names appended here
    // would be found at the wrong places.
    if (!added) throw std::logic_error(GetNode().Path() + " binds the same type twice");
    return list->second;
}

Node* UI_Base::FindPart(std::string_view name, bool (*fits)(const Node&)) const {
    // In the order of the hierarchy: this node, then each child followed by everything below it.
    std::vector<Node*> stack{&GetNode()};
    while (!stack.empty()) {
        Node* node = stack.back();
        stack.pop_back();
        if (node->Name() == name && fits(*node)) return node;
        // The last one pushed is popped first, so children A and B go in as B, A.
        for (const auto& child : node->ChildView() | std::views::reverse) stack.push_back(child.get());
    }
    Log::Info(Format("Failed to bind({0})", name));
    // Bind stores this null too, which keeps the later parts at their indices.
    return nullptr;
}

Node* UI_Base::Part(std::type_index type, std::size_t index) const {
    const auto list = _objects.find(type);
    return list == _objects.end() ? nullptr : list->second.at(index).Get();
}

}  // namespace Orvane
