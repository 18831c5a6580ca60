/*
 * Looks up the link under a click in world space and raises its id, provided the control is
 * interactable.
 */
#include "engine/ui/TextLinks.h"

#include "engine/render/Camera.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"

namespace Orvane {

ORVANE_REGISTER(TextLinks)

void TextLinks::OnPointerClick(const PointerEvent& event) {
    const auto link = GetNode().Get<Text>().LinkAt(Camera::ScreenToWorld(event.position));
    if (link && IsInteractable()) onLinkClicked.Raise(*link);
}

}  // namespace Orvane
