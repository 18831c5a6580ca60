#include "gameplay/tutorial/Portrait.h"

#include "engine/render/Visual.h"
#include "engine/scene/Node.h"
#include "gameplay/elements/Element.h"

namespace Orvane {

Node& MakePortrait(const Element& element, Node& parent, const std::function<void(Element&)>& dress) {
    // Copied while switched off, so that nothing of it comes into play before it has been reduced to its looks.
    Node& portrait = Node::Create("portrait", &parent);
    portrait.SetActive(false);
    Node& copy = element.GetNode().Clone(&portrait);
    copy.SetLocalPosition({});
    if (dress) dress(copy.Get<Element>());
    for (Component* component : portrait.FindAllInChildren<Component>())
        if (!dynamic_cast<Visual*>(component)) component->DestroyComponent();
    portrait.SetActive(true);
    return portrait;
}

}  // namespace Orvane
