/*
 * Keeps the scene tree in order: ownership, the switching of components, and the way from anchors
 * to world placements. A node is owned by its parent's child list or by the SceneTree's roots, and
 * Siblings picks the one that applies. Moves and removals take the node out with Detach, and
 * RefreshActive then or beforehand brings the active state and the components into line. Handlers
 * may change the tree during that, so liveness is checked again where work follows. World
 * placement is not stored but worked out from the root down on each call.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/NodeBuilder.h"
#include "engine/scene/SceneTree.h"

namespace Orvane {
namespace {

/// Components about to hear of a switch. Nested switches stack on the one list, so switching allocates nothing.
struct SwitchedComponents {
    std::vector<Component*> stack;
};

// Gives the end of the list when the object is not in it. Detach and Remove use the result
// unchecked, so they need an object that is still owned there.
template <class T>
auto FindOwned(std::vector<std::unique_ptr<T>>& list, const T* object) {
    return std::ranges::find(list, object, &std::unique_ptr<T>::get);
}

void CollectChildrenFirst(const Node& node, std::vector<Component*>& components) {
    for (const auto& child : node.ChildView()) CollectChildrenFirst(*child, components);
    for (const auto& component : node.Components()) components.push_back(component.get());
}

}  // namespace

Node& Node::Create(std::string name, Node* parent) {
    if (parent && !parent->IsAlive()) throw MissingObjectError("The parent of " + name + " has been destroyed");
    std::unique_ptr<Node> node(new Node(std::move(name)));
    node->_parent = parent;
    // Set directly, without RefreshActive, since a new node has no components to tell.
    node->_activeInHierarchy = !parent || parent->_activeInHierarchy;
    return *node->Siblings().emplace_back(std::move(node));
}

Node& Node::Clone(Node* parent) const {
    return NodeBuilder::Clone(*this, parent);
}

void Node::Destroy() {
    // The flag is set before any handler runs, so a nested Destroy of the same node returns here.
    if (!IsAlive() || std::exchange(_destroying, true)) return;
    // With _destroying set, MarkActive counts the node as inactive, so the subtree is switched off
    // while it still hangs in the tree.
    RefreshActive();
    // A component that was just disabled may have destroyed an ancestor, and this node with it.
    if (!IsAlive()) return;
    // EndTree still works on this node, so Bury has to keep it rather than free it at once.
    SceneTree::Get().Bury(Detach());
    EndTree();
}

void Node::DestroyChildren() {
    // Walks a copy, because each Destroy erases from _children.
    for (Node* child : Children()) child->Destroy();
}

void Node::KeepAcrossScenes() {
    SetParent(nullptr, true);
    _kept = true;
}

std::string Node::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void Node::SetActive(bool active) {
    if (std::exchange(_active, active) != active) RefreshActive();
}

void Node::SetParent(Node* parent, bool keepWorldPlacement) {
    // Naming the present parent again changes nothing, not even the place among the siblings.
    if (parent == _parent || _destroying || !IsAlive()) return;
    if (parent && !parent->IsAlive()) throw MissingObjectError("The new parent of " + _name + " has been destroyed");
    if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");

    // Taken before Detach, which clears _parent and with it the rectangle that the anchors refer
    // to.
    const Placement before = WorldPlacement();
    std::unique_ptr<Node> self = Detach();
    _parent = parent;
    Siblings().push_back(std::move(self));

    if (keepWorldPlacement) {
        const Affine local = parent ? parent->WorldTransform().Inverse() * before.transform : before.transform;
        // Lengths lose their sign, so a mirrored placement goes into the y scale. Axes (-2, 0) and
        // (0, 3) have the cross product -6: the rotation becomes 180 degrees and the scale (2,
        // -3), from which PlaceIn gets the same axes back.
        const float mirror = Cross(local.xAxis, local.yAxis) < 0 ? -1 : 1;
        SetSize(before.rect.Size());
        SetLocalPosition(local.origin);
        SetRotation(local.xAxis.Angle());
        SetScale({local.xAxis.Length(), local.yAxis.Length() * mirror});
    }
    RefreshActive();
}

bool Node::IsWithin(const Node& ancestorOrSelf) const {
    return this == &ancestorOrSelf || (_parent && _parent->IsWithin(ancestorOrSelf));
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

int Node::SiblingIndex() const {
    return static_cast<int>(FindOwned(Siblings(), this) - Siblings().begin());
}

void Node::SetSiblingIndex(int index) {
    if (!IsAlive()) return;
    auto& siblings = Siblings();
    const auto from = FindOwned(siblings, this);
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Rotating shifts the nodes in between by one and keeps their order. In A B C D, moving A to 2
    // gives B C A D, and moving D to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

Node* Node::Find(std::string_view name) const {
    // Only the nearest match for the part before the slash is followed; if it lacks the rest, the
    // result is null even when another node of that name has it.
    if (const auto slash = name.find('/'); slash != std::string_view::npos) {
        const Node* outer = Find(name.substr(0, slash));
        return outer ? outer->Find(name.substr(slash + 1)) : nullptr;
    }
    // The queue makes the search breadth first, which is what finds the nearest. This node's own
    // name is not compared. The index stays good when push_back moves the storage.
    std::vector<const Node*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->_children) {
            if (child->_name == name) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
}

Insets Node::Margins() const {
    const Vec2 low = _anchoredPosition - _sizeDelta * _pivot;
    const Vec2 high = low + _sizeDelta;
    return {.left = low.x, .top = -high.y, .right = -high.x, .bottom = low.y};
}

void Node::SetMargins(Insets margins) {
    // With the pivot at 0.5, margins of 10 left and 20 right give a size delta of -30 and a
    // position of 10 - 15 = -5; Margins turns these back into 10 and 20.
    _sizeDelta = {-margins.left - margins.right, -margins.bottom - margins.top};
    _anchoredPosition = Vec2{margins.left, margins.bottom} + _sizeDelta * _pivot;
}

Vec2 Node::Size() const {
    // With both anchors in one point the parent's size cancels out, which spares the climb through
    // the ancestors.
    if (_anchorMin == _anchorMax) return _sizeDelta;
    return ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
}

void Node::SetSize(Vec2 size) {
    _sizeDelta = size - ParentRect().Size() * (_anchorMax - _anchorMin);
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    const Vec2 min = -size * _pivot;
    return {min, min + size};
}

Vec2 Node::LocalPosition() const {
    return AnchorPoint(ParentRect()) + _anchoredPosition;
}

void Node::SetLocalPosition(Vec2 position) {
    _anchoredPosition = position - AnchorPoint(ParentRect());
}

void Node::SetRotation(float degrees) {
    // The heading is kept beside the angle so that PlaceIn needs no trigonometry; the two must
    // change together.
    if (std::exchange(_rotation, degrees) != degrees) _heading = Vec2{1, 0}.Rotated(degrees);
}

void Node::SetWorldPosition(Vec2 position) {
    const Placement parent = _parent ? _parent->WorldPlacement() : Placement{};
    _anchoredPosition = parent.transform.Inverse().Point(position) - AnchorPoint(parent.rect);
}

Rect Node::WorldRect() const {
    const Placement placement = WorldPlacement();
    return placement.transform.Bounds(placement.rect);
}

Node::Placement Node::WorldPlacement() const {
    return PlaceIn(_parent ? _parent->WorldPlacement() : Placement{});
}

Node::Placement Node::PlaceIn(const Placement& parent) const {
    const Vec2 size = parent.rect.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    const Vec2 min = -size * _pivot;
    // The heading is the x axis at length one; (-y, x) is the same turned a quarter
    // counter-clockwise, the y axis.
    const Affine local{_heading * _scale.x, Vec2{-_heading.y, _heading.x} * _scale.y,
                       AnchorPoint(parent.rect) + _anchoredPosition};
    return {{min, min + size}, parent.transform * local};
}

Vec2 Node::AnchorPoint(const Rect& parentRect) const {
    // The pivot's share of the way from one anchor to the other: with anchors 0 and 1 and pivot
    // 0.25, a quarter of the way across the parent.
    return parentRect.min + parentRect.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw MissingObjectError(fmt::format("{} has no {}", Path(), TypeName(type)));
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    if (!IsAlive()) throw MissingObjectError(_name + " has been destroyed");
    component->_node = this;
    return *_components.emplace_back(std::move(component));
}

void Node::Remove(Component& component) {
    component.SetEnabled(false);
    // The disable handler may already have removed the component. The place is looked up only
    // after this, since handlers may also change the list.
    if (!component.IsAlive()) return;
    const auto place = FindOwned(_components, &component);
    SceneTree::Get().Bury(std::move(*place));
    _components.erase(place);
    component.End();
}

void Node::Awaken(Component& component) {
    component.Create();
    component.Synchronise();
}

void Node::AwakenTree() {
    std::vector<Component*> components;
    CollectChildrenFirst(*this, components);
    // All are created before the first is enabled, so an enable handler can rely on every
    // component collected here.
    for (Component* component : components) component->Create();
    for (Component* component : components) component->Synchronise();
}

std::vector<std::unique_ptr<Node>>& Node::Siblings() const {
    return _parent ? _parent->_children : SceneTree::Get().Roots();
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = FindOwned(Siblings(), this);
    std::unique_ptr<Node> self = std::move(*place);
    // Siblings depends on _parent, so the parent is cleared only after the erase.
    Siblings().erase(place);
    _parent = nullptr;
    return self;
}

void Node::RefreshActive() {
    // The whole subtree changes state before anyone hears of it, since handlers may change the tree.
    std::vector<Component*>& stack = Global<SwitchedComponents>().stack;
    // A nested switch adds its components above this mark and cuts the list back to its own mark.
    // The loops below go by index up to a fixed end, because such a switch may move the storage.
    const std::size_t first = stack.size();
    MarkActive(!_parent || _parent->_activeInHierarchy, stack);
    const std::size_t end = stack.size();

    if (!_activeInHierarchy)
        for (std::size_t i = first; i < end; ++i) stack[i]->StopAllRoutines();
    for (std::size_t i = first; i < end; ++i) stack[i]->Synchronise();
    stack.resize(first);
}

void Node::MarkActive(bool parentActive, std::vector<Component*>& touched) {
    const bool active = parentActive && _active && !_destroying;
    // An unchanged node ends the walk, as its descendants depend on nothing above it but this
    // state. A child that was off by itself is therefore not touched when its parent goes off.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (const auto& component : _components) touched.push_back(component.get());
    for (const auto& child : _children) child->MarkActive(active, touched);
}

void Node::EndTree() {
    std::vector<Component*> components;
    // Both lists are complete before the first End, and the nodes end their lives only after all
    // these components have ended.
    CollectChildrenFirst(*this, components);
    std::vector<Node*> nodes{this};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i]->_destroying = true;
        for (const auto& child : nodes[i]->_children) nodes.push_back(child.get());
    }
    for (Component* component : components) component->End();
    for (Node* node : nodes) node->EndLife();
}

}  // namespace Orvane
