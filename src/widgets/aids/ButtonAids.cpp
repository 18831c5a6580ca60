/*
 * Implements two kinds of helper. The press helpers pass pointer events to the tween players on
 * their node. The watchers poll their button in `Update` and call `Apply` when its state differs
 * from the one last seen, so a subclass only says what a state looks like.
 */
#include "widgets/aids/ButtonAids.h"

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/ImageEffects.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenPlayer.h"
#include "engine/ui/Button.h"

namespace Orvane::UI {
namespace {

constexpr float DeepPressScale = 0.9f;
constexpr Color InactiveGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

ORVANE_REGISTER(PressScaleButton)
ORVANE_REGISTER(TriggerTween)
ORVANE_REGISTER(ButtonTween)
ORVANE_REGISTER(UI_ButtonChangeMaterialByInteractable)
ORVANE_COMPONENT(ButtonLink, Component, img)
ORVANE_COMPONENT(UI_ButtonChangeColorByInteractable, InteractableWatch, interactableColor, nonInteractableColor,
                 graphics, isAllChild, withoutSelf)
ORVANE_COMPONENT(UI_ButtonEnableObjectByInteractable, InteractableWatch, goInteractable)

void PressScaleButton::OnCreate() {
    // A button already on the node is kept and only its scale changed.
    Node& node = GetNode();
    (node.TryGet<Button>() ? node.Get<Button>() : node.Add<Button>()).pressedScale = DeepPressScale;
}

void TriggerTween::Play(bool forward) const {
    for (const auto& component : GetNode().Components())
        if (auto* player = dynamic_cast<TweenPlayer*>(component.get()))
            forward ? player->PlayForward() : player->PlayReverse();
}

void ButtonTween::OnPointerDown(const PointerEvent&) {
    // A node without a button counts as enabled. A refused press leaves the flag false, so its
    // release plays nothing either.
    if (const auto* button = GetNode().TryGet<Button>(); button && !button->IsInteractable()) return;
    _isPointerDown = true;
    Play(true);
}

void ButtonTween::PointerUp() {
    // Clearing the flag while reading it makes a second call do nothing, so a press ended from
    // code is not played back again when the pointer lifts.
    if (std::exchange(_isPointerDown, false)) Play(false);
}

void ButtonLink::SetActive(bool active) {
    if (!active) img->color = InactiveGrey;
    if (auto* gradient = img->GetNode().TryGet<Gradient>()) gradient->SetEnabled(active);
}

void InteractableWatch::OnCreate() {
    _button = GetNode().TryGet<Button>();
    if (!_button) Log::Error("Have Not Button Component!!");
}

void InteractableWatch::Update() {
    // `_interactable` starts empty, which equals neither true nor false, so the first update with
    // a button gets past this test.
    if (!_button || _interactable == _button->IsInteractable()) return;
    _interactable = _button->IsInteractable();
    Apply(*_interactable);
}

void UI_ButtonChangeColorByInteractable::Apply(bool interactable) {
    if (isAllChild) {
        // The list is gathered anew at each change, which takes in children added since. A graphic
        // that is inactive at that moment keeps its colour.
        graphics.clear();
        for (Graphic* graphic : GetNode().FindAllInChildren<Graphic>())
            if (graphic->IsActiveAndEnabled() && !(withoutSelf && &graphic->GetNode() == &GetNode()))
                graphics.emplace_back(graphic);
    }
    for (const auto& graphic : graphics) graphic->color = interactable ? interactableColor : nonInteractableColor;
}

void UI_ButtonChangeMaterialByInteractable::Apply(bool interactable) {
    GetNode().Get<Button>().greyWhenDisabled = !interactable;
}

void UI_ButtonEnableObjectByInteractable::Apply(bool interactable) {
    goInteractable->SetActive(!interactable);
}

}  // namespace Orvane::UI
