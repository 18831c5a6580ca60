/*
 * Plays the box's animation states by their enum names and turns one named event of the animation
 * into a signal that others can await.
 */
#include "popups/rewards/ItemBox.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"
#include "services/sound/SoundPlayer.h"

namespace Orvane::UI {

ORVANE_COMPONENT(ItemBox, Component, boxAnim, soundOpenBox, soundAppearingBox)

void ItemBox::OnCreate() {
    boxAnim->EventRaised.Connect(this, [this](const std::string& name) {
        if (name == "OnBoxOpenCallback") OnBoxOpenEvent.Raise();
    });
}

void ItemBox::ChangeState(State state) {
    // The enumerator's name is used as the animation state's name, so the two must be renamed
    // together.
    boxAnim->Play(EnumName(state));
}

}  // namespace Orvane::UI
