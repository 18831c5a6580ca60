/*
 * Works out whether a control responds, from its own switch and the canvas groups around it.
 */
#include "engine/ui/Control.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Fields.h"

namespace Orvane {

ORVANE_COMPONENT(Control, Visual, _interactable)

bool Control::IsInteractable() const {
    // Starts at the control's own node, so a group there counts too; disabled groups are ignored.
    for (const Node* node = &GetNode(); node; node = node->Parent())
        if (const auto* group = node->TryGet<CanvasGroup>(); group && group->IsEnabled() && !group->interactable)
            return false;
    return _interactable;
}

}  // namespace Orvane
