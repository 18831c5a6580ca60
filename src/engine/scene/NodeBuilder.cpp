/*
 * Builds node trees from XML and copies existing ones. Both ways first put nodes and components
 * together without running them, then fill in fields and references, and leave AwakenTree for
 * last, so components start with their fields set. Assemble stops short of that step, and Build
 * adds it. The registry serves both: XML looks factories up by name, copying by type.
 */
#include "engine/scene/NodeBuilder.h"

#include <algorithm>
#include <array>
#include <map>
#include <typeindex>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Xml.h"
#include "engine/scene/PieceLibrary.h"

namespace Orvane {
namespace {

/// Filled before main and constant from then on.
struct ComponentTypes {
    // The keys are views, so the characters of a registered name must live as long as the map.
    std::map<std::string_view, Detail::ComponentFactory> byName;
    std::map<std::type_index, Detail::ComponentFactory> byType;
};

ComponentTypes& Types() {
    // Made on first use, so registrations from other files' static initialisers find it ready in
    // whatever order they run.
    static ComponentTypes types;
    return types;
}

std::vector<Field> FieldsOf(Component& component) {
    Fields fields;
    component.Describe(fields);
    return fields.List();
}

// Names that the node takes itself; Fill does not offer them to the element's components. An
// attribute added to ApplyNodeAttributes must be listed here too, or Fill looks for a component
// field of that name.
constexpr std::array<std::string_view, 10> NodeAttributes{"name",   "active", "tag",   "pos",   "size",
                                                          "anchor", "margin", "pivot", "scale", "rotation"};

/// Reads "top-left", "fill", "fill-bottom", "fill-x", or the four numbers of the two anchors.
void ApplyAnchor(Node& node, std::string_view text) {
    if (text.find(' ') != std::string_view::npos) {
        // Insets only carries the four numbers here: left and top are the lower anchor, right and
        // bottom the upper. Unlike the words, this form leaves the pivot alone.
        const auto corners = ParseFieldAs<Insets>(text);
        node.SetAnchors({corners.left, corners.top}, {corners.right, corners.bottom});
        return;
    }
    std::optional<float> x;
    std::optional<float> y;
    bool fill = false;
    for (const std::string_view word : SplitField(text, '-')) {
        if (word == "left" || word == "right") {
            x = word == "right";
        } else if (word == "bottom" || word == "top") {
            // The words "x" and "y" below name the axis to stretch along, so each pins the other
            // axis to the middle.
            y = word == "top";
        } else if (word == "x" || word == "y") {
            (word == "x" ? y : x) = 0.5f;
        } else if (word == "fill") {
            fill = true;
        } else if (word != "center") {
            throw std::invalid_argument(fmt::format("'{}' is not an anchor", text));
        }
    }
    // An axis that no word has pinned runs from 0 to 1 with "fill" and otherwise sits at 0.5.
    // "fill-bottom" gives the anchors (0, 0) and (1, 0) and the pivot (0.5, 0); "top-left" puts
    // all three at (0, 1).
    const float low = fill ? 0 : 0.5f;
    node.SetAnchors({x.value_or(low), y.value_or(low)}, {x.value_or(1 - low), y.value_or(1 - low)});
    node.SetPivot({x.value_or(0.5f), y.value_or(0.5f)});
}

/// Insets the node along the axes on which it stretches.
void ApplyMargin(Node& node, Insets margin) {
    // SetMargins writes both axes, so an axis that does not stretch gets its present margins back
    // and keeps what "pos" and "size" gave it.
    const Insets placed = node.Margins();
    if (node.AnchorMin().x == node.AnchorMax().x) margin.left = placed.left, margin.right = placed.right;
    if (node.AnchorMin().y == node.AnchorMax().y) margin.top = placed.top, margin.bottom = placed.bottom;
    node.SetMargins(margin);
}

// The order matters, not that of the attributes in the XML. "anchor" may set the pivot, so "pivot"
// comes after it and wins; "size" and "margin" need the final anchors, and "margin" also the
// pivot. On a stretched axis "margin" replaces what "pos" and "size" set.
void ApplyNodeAttributes(Node& node, const XmlElement& element) {
    if (const auto* text = element.Find("name")) node.SetName(*text);
    if (const auto* text = element.Find("tag")) node.SetTag(*text);
    if (const auto* text = element.Find("active")) node.SetActive(ParseFieldAs<bool>(*text));
    if (const auto* text = element.Find("anchor")) ApplyAnchor(node, *text);
    if (const auto* text = element.Find("pivot")) node.SetPivot(ParseFieldAs<Vec2>(*text));
    if (const auto* text = element.Find("pos")) node.SetAnchoredPosition(ParseFieldAs<Vec2>(*text));
    if (const auto* text = element.Find("size")) {
        // Along an axis on which the node stretches, its size is the parent's.
        const Vec2 span = node.AnchorMax() - node.AnchorMin();
        // Anchored "fill-bottom", the size "300 80" gives the delta (0, 80): the width follows the
        // parent.
        node.SetSizeDelta(ParseFieldAs<Vec2>(*text) * Vec2{span.x == 0 ? 1.f : 0.f, span.y == 0 ? 1.f : 0.f});
    }
    if (const auto* text = element.Find("margin")) ApplyMargin(node, ParseFieldAs<Insets>(*text));
    if (const auto* text = element.Find("scale")) node.SetScale(ParseFieldAs<Vec2>(*text));
    if (const auto* text = element.Find("rotation")) node.SetRotation(ParseFieldAs<float>(*text));
}

void CollectNamed(const Node& parent, std::string_view name, std::vector<Node*>& found) {
    // Goes on below a match, so nested nodes of the same name are found too, each parent before
    // its children. The starting node itself is not considered.
    for (const auto& child : parent.ChildView()) {
        if (child->Name() == name) found.push_back(child.get());
        CollectNamed(*child, name, found);
    }
}

}  // namespace

bool Detail::RegisterComponent(std::string_view name, const std::type_info& type, ComponentFactory factory) {
    // The first factory under a name stays; a second one is reported and not stored by name.
    if (!Types().byName.emplace(name, factory).second) Log::Fault(fmt::format("Two components are named {}", name));
    return Types().byType.emplace(type, factory).second;
}

Node& NodeBuilder::Build(const XmlElement& root, Node* parent) {
    Node& node = Assemble(root, parent);
    node.AwakenTree();
    return node;
}

Node& NodeBuilder::Assemble(const XmlElement& root, Node* parent) {
    NodeBuilder builder;
    Node& node = Node::Create(root.tag, parent);
    builder._root = &node;
    try {
        builder.Fill(node, root);
        // Bound only when the whole tree stands, so a reference may name a node that comes later
        // in the XML.
        for (const Reference& reference : builder._references) builder.Bind(reference);
    } catch (...) {
        // Takes the half-built subtree out of the scene before the error goes on to the caller.
        node.Destroy();
        throw;
    }
    return node;
}

void NodeBuilder::Fill(Node& node, const XmlElement& element) {
    try {
        ApplyNodeAttributes(node, element);
    } catch (const std::invalid_argument& error) {
        element.Fail(error.what());
    }

    // The fields of all components on this node, in the order of attaching; firstField marks where
    // one component's begin.
    std::vector<Reference> fields;
    const auto add = [&](const XmlElement& source, std::string_view type) {
        const auto factory = Types().byName.find(type);
        if (factory == Types().byName.end()) source.Fail("there is no such component or piece");
        for (const Field& field : FieldsOf(node.Attach(factory->second()))) fields.push_back({field, &node, &element});
    };
    const auto set = [&](const XmlElement& source, const XmlElement::Attribute& attribute, std::size_t firstField) {
        const auto found = std::find_if(fields.begin() + static_cast<std::ptrdiff_t>(firstField), fields.end(),
                                        [&](const Reference& each) { return each.field.name == attribute.name; });
        if (found == fields.end()) source.Fail(fmt::format("there is no field '{}'", attribute.name));
        // Points into the XML, which Assemble's caller keeps until the references are bound. Bind
        // reads the names from it.
        found->target = &attribute.value;
        try {
            if (found->field.parse) found->field.parse(found->field.address, attribute.value);
        } catch (const std::exception& error) {
            source.Fail(fmt::format("{}: {}", attribute.name, error.what()));
        }
    };

    if (element.tag != "Node") add(element, element.tag);
    // Each extra component gets its attributes before the next is added, so the search from
    // firstField sees its fields alone. The element's own attributes come after this loop, so they
    // can also reach fields of the extras.
    for (const XmlElement& child : element.children) {
        if (!child.tag.starts_with(ExtraComponentPrefix)) continue;
        const std::size_t firstField = fields.size();
        add(child, std::string_view(child.tag).substr(ExtraComponentPrefix.size()));
        for (const auto& attribute : child.attributes) set(child, attribute, firstField);
    }
    // The element's own attributes go to the first of its components that has such a field.
    for (const auto& attribute : element.attributes)
        if (std::ranges::count(NodeAttributes, attribute.name) == 0) set(element, attribute, 0);
    // Fields without a bind function are finished by now; the others wait for Assemble, with or
    // without a target.
    std::ranges::copy_if(fields, std::back_inserter(_references),
                         [](const Reference& each) { return each.field.bind != nullptr; });

    for (const XmlElement& child : element.children)
        if (!child.tag.starts_with(ExtraComponentPrefix)) Fill(Node::Create(child.tag, &node), child);
}

void NodeBuilder::Bind(const Reference& reference) const {
    const auto& [field, node, element, target] = reference;
    const auto fail = [&](std::string_view problem) {
        element->Fail(fmt::format("the field '{}' of {} {}", field.name, _root->Name(), problem));
    };

    std::vector<Node*> nodes;
    if (target) {
        // Names given in the XML are searched outward for every kind of field, and one that is not
        // found is an error. A "." stands for the node itself.
        for (const std::string_view name : SplitField(*target, ',')) {
            nodes.push_back(name == "." ? node : Search(*node, name, true));
            if (!nodes.back()) fail(fmt::format("finds no node named '{}'", name));
        }
    } else if (field.kind == Field::Kind::ReferenceList) {
        // Without an attribute, a list takes all descendants that bear the field's name, and may
        // stay empty.
        CollectNamed(*node, field.name, nodes);
    } else if (Node* named = Search(*node, field.name, field.kind == Field::Kind::Reference)) {
        // Without an attribute, a plain Reference is searched outward and must be found. Other
        // kinds look only at this node and below, and are left unbound when nothing turns up.
        nodes.push_back(named);
    } else if (field.kind == Field::Kind::Reference) {
        fail("finds no node of its name");
    }
    for (Node* each : nodes)
        if (!field.bind(field.address, *each)) fail(fmt::format("finds no fitting component on '{}'", each->Name()));
}

Node* NodeBuilder::Search(Node& from, std::string_view name, bool outward) const {
    // Looks at the node, then below it, then does the same from its parent, so the closest
    // surroundings win. The climb ends at _root, so a build never binds to nodes outside its own
    // tree.
    if (Node* found = from.Name() == name ? &from : from.Find(name)) return found;
    return outward && &from != _root ? Search(*from.Parent(), name, true) : nullptr;
}

Node& NodeBuilder::Clone(const Node& original, Node* parent) {
    // The copy would become part of what CopyNodes is still walking, and the walk would not end.
    if (parent && parent->IsWithin(original)) throw std::logic_error(original.Path() + " cannot be copied into itself");
    // Checked before the first node is made, so a refusal leaves nothing behind.
    for (const Component* component : original.FindAllInChildren<Component>())
        if (const std::type_info& type = typeid(*component); !Types().byType.contains(type))
            throw std::logic_error(TypeName(type) + " is not registered, so it cannot be copied");

    NodeBuilder builder;
    Node& copy = builder.CopyNodes(original, parent);
    // Runs once all nodes and components have their twins, so that _copies already holds whatever
    // in the subtree a field may refer to.
    for (const auto& [from, to] : builder._copiedComponents) {
        const std::vector<Field> source = FieldsOf(*from);
        const std::vector<Field> target = FieldsOf(*to);
        // Fields are paired by index, so Describe has to list the same fields in the same order
        // for both objects of a type.
        for (std::size_t i = 0; i < source.size(); ++i)
            source[i].copy(target[i].address, source[i].address, builder._copies);
    }
    copy.AwakenTree();
    return copy;
}

Node& NodeBuilder::CopyNodes(const Node& original, Node* parent) {
    Node& copy = Node::Create(original.Name(), parent);
    copy.SetTag(original.Tag());
    // Set while the copy has no components, so the switch reaches nobody.
    copy.SetActive(original.IsActive());
    copy.SetAnchors(original.AnchorMin(), original.AnchorMax());
    copy.SetPivot(original.Pivot());
    copy.SetAnchoredPosition(original.AnchoredPosition());
    // The raw delta and position are copied, so a stretched copy takes its size from the new
    // parent.
    copy.SetSizeDelta(original.SizeDelta());
    copy.SetScale(original.Scale());
    copy.SetRotation(original.Rotation());
    _copies[&original] = &copy;

    for (const auto& owned : original.Components()) {
        Component& component = *owned;
        // The lookup finds its entry because Clone has checked every type beforehand.
        Component& twin = copy.Attach(Types().byType.at(typeid(component))());
        _copies[&component] = &twin;
        _copiedComponents.emplace_back(&component, &twin);
    }
    for (const auto& child : original.ChildView()) CopyNodes(*child, &copy);
    return copy;
}

}  // namespace Orvane
