/*
 * Shows a message as the title of a popup that ends without the player. `Initialize` starts a task
 * that waits for the view's animator, or for a fixed time when there is none, and then sets the
 * result.
 */
#include "services/screens/ToastMessage.h"

#include "engine/core/Wait.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animator.h"

namespace Orvane {
namespace {

// Used only when the view has no animator whose end could time the toast.
constexpr float SecondsWithoutAnimator = 2;

}  // namespace

void ToastMessage::Message(std::string_view message, bool sound) {
    PopupView& view = CreatePopup<ToastMessage>()->GetView();
    view.SetTitle(message);
    if (!sound) view.RemoveSound();
}

void ToastMessage::Initialize(PopupView& view) {
    PopupController::Initialize(view);
    view.GetNode().KeepAcrossScenes();
    RunTask(CloseWhenRead());
}

Task<> ToastMessage::CloseWhenRead() {
    if (auto* animator = GetView().GetNode().FindInChildren<Animator>()) {
        co_await animator->WaitForEnd();
    } else {
        co_await Delay(SecondsWithoutAnimator);
    }
    SetTaskResult(false);
}

}  // namespace Orvane
