/*
 * Waits, whenever its node is enabled, for one PopupAction of the enclosing lobby.
 */
#include "lobby/widgets/PlayMenuLockAnim.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"
#include "lobby/classic/UI_MainCanvas.h"

namespace Orvane::UI {

ORVANE_REGISTER(PlayMenuLockAnim)

void PlayMenuLockAnim::OnEnable() {
    auto* lobby = GetNode().FindInParents<UI_MainCanvas>();
    if (!lobby) return;
    lobby->PopupAction.Connect(this, [this] {
        if (auto* animator = GetNode().Parent()->TryGet<Animator>()) animator->SetTrigger("Unlock");
        // Ending the subscriptions here keeps a later raise from setting the trigger again until
        // the node is next enabled.
        EndSubscriptions();
    });
}

}  // namespace Orvane::UI
