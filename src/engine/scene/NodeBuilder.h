#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Fields.h"

namespace Orvane {

struct XmlElement;

/// Makes subtrees, from a template's elements or as copies. A subtree is complete, references and all, before any of
/// its components runs. The engine's own; game code uses Template and Node::Clone.
class NodeBuilder {
public:
    static Node& Build(const XmlElement& root, Node* parent);
    /// Builds and binds, but runs no component.
    static Node& Assemble(const XmlElement& root, Node* parent);
    static Node& Clone(const Node& original, Node* parent);

private:
    /// A field that is bound once all nodes exist.
    struct Reference {
        Field field;
        Node* node;
        const XmlElement* element;
        /// The attribute that names the target, if there is one.
        const std::string* target = nullptr;
    };

    void Fill(Node& node, const XmlElement& element);
    void Bind(const Reference& reference) const;
    Node* Search(Node& from, std::string_view name, bool outward) const;
    Node& CopyNodes(const Node& original, Node* parent);

    Node* _root = nullptr;
    std::vector<Reference> _references;
    CloneMap _copies;
    std::vector<std::pair<Component*, Component*>> _copiedComponents;
};

}  // namespace Orvane
