#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Orvane {

/// A scene object: a name, a place in the tree, a rectangle and the components that make it something.
///
/// The tree owns its nodes; everything else keeps a Handle. A plain pointer or reference is good until the end of the
/// frame. A destroyed node leaves the tree at once, so no search finds it.
///
/// Board and interface share one kind of placement. A node's rectangle spans its two anchors, which are fractions of
/// the parent's rectangle, plus its size delta; its pivot sits at the anchored position. With the defaults (anchors
/// and pivot in the middle, no size) that is a plain position relative to the parent.
class Node final : public Object {
public:
    /// An empty, active node; without a parent it is a root of the current scene.
    static Node& Create(std::string name, Node* parent = nullptr);
    /// A copy of this subtree, in which references into the subtree point at their copies.
    Node& Clone(Node* parent) const;
    /// Switches the subtree off and ends its work at once; OnDestroy and freeing follow at the end of the frame.
    void Destroy();
    void DestroyChildren();
    /// Makes this a root that scene loads leave alone.
    void KeepAcrossScenes();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// "root/child/this", for messages.
    std::string Path() const;

    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// Switching off stops the routines of the whole subtree.
    void SetActive(bool active);

    // The tree.

    Node* Parent() const { return _parent; }
    /// Makes this the last child of `parent`, or a root. Its local placement stays unless `keepWorldPlacement`.
    void SetParent(Node* parent, bool keepWorldPlacement = false);
    bool IsWithin(const Node& ancestorOrSelf) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    /// A copy of the list, so the tree may be changed while it is walked.
    std::vector<Node*> Children() const;
    /// The list itself, for walks that change nothing.
    std::span<const std::unique_ptr<Node>> ChildView() const { return _children; }
    int SiblingIndex() const;
    /// Later siblings are drawn on top. The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// The nearest descendant of that name, active or not; "a/b" looks for b below a.
    Node* Find(std::string_view name) const;

    // Components.

    /// Runs the component's OnCreate and OnEnable before it returns.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *component;
        Awaken(Attach(std::move(component)));
        return added;
    }
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* TryGet() const {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    /// Throws MissingObjectError when there is none.
    template <class T>
    T& Get() const {
        if (T* found = TryGet<T>()) return *found;
        ThrowMissing(typeid(T));
    }
    /// On this node or, depth first, below it; inactive nodes included.
    template <class T>
    T* FindInChildren() const {
        if (T* found = TryGet<T>()) return found;
        for (const auto& child : _children)
            if (T* found = child->FindInChildren<T>()) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAllInChildren() const {
        std::vector<T*> all;
        CollectInto(all);
        return all;
    }
    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* FindInParents() const {
        if (T* found = TryGet<T>()) return found;
        return _parent ? _parent->FindInParents<T>() : nullptr;
    }

    // Placement.

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot) { _pivot = pivot; }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { _anchoredPosition = position; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta) { _sizeDelta = delta; }
    /// The distances from the anchors inward to the rectangle's sides.
    Insets Margins() const;
    void SetMargins(Insets margins);
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// The rectangle in the node's own space, whose origin is the pivot.
    Rect LocalRect() const;

    /// The pivot's position relative to the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale) { _scale = scale; }
    void SetScale(float scale) { _scale = {scale, scale}; }
    /// Degrees counter-clockwise, relative to the parent.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees);

    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 position);
    Affine WorldTransform() const { return WorldPlacement().transform; }
    /// The upright world rectangle round the node's own.
    Rect WorldRect() const;
    Vec2 ToWorld(Vec2 localPoint) const { return WorldTransform().Point(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return WorldTransform().Inverse().Point(worldPoint); }

    /// A rectangle, and where its space lies in the world.
    struct Placement {
        Rect rect;
        Affine transform;
    };
    Placement WorldPlacement() const;
    /// The same given the parent's, for walks down the tree.
    Placement PlaceIn(const Placement& parent) const;

    /// A world distance by which the subtree is drawn off its place; physics uses it to draw between two steps.
    Vec2 DrawOffset() const { return _drawOffset; }
    void SetDrawOffset(Vec2 offset) { _drawOffset = offset; }

private:
    friend class Component;
    friend class NodeBuilder;
    friend class SceneTree;

    explicit Node(std::string name) : _name(std::move(name)) {}

    template <class T>
    void CollectInto(std::vector<T*>& all) const {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        for (const auto& child : _children) child->CollectInto(all);
    }

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    Component& Attach(std::unique_ptr<Component> component);
    void Remove(Component& component);
    static void Awaken(Component& component);
    /// Creates and then enables the components of a subtree that has been built without them running.
    void AwakenTree();

    std::vector<std::unique_ptr<Node>>& Siblings() const;
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void MarkActive(bool parentActive, std::vector<Component*>& touched);
    void EndTree();
    Rect ParentRect() const { return _parent ? _parent->LocalRect() : Rect{}; }
    Vec2 AnchorPoint(const Rect& parentRect) const;

    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta;
    Vec2 _scale{1, 1};
    Vec2 _heading{1, 0};
    Vec2 _drawOffset;
    float _rotation = 0;
    bool _active = true;
    bool _activeInHierarchy = true;
    bool _destroying = false;
    bool _kept = false;
    std::string _name;
    std::string _tag;
};

}  // namespace Orvane
