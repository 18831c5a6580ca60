/*
 * Plays a guide as one tween sequence that fades in each step and then the tap hint. Everything
 * starts transparent, and the sequence is tied to the view, which is how a tap finds out whether
 * it is still running.
 */
#include "popups/guides/ContentGuides.h"

#include "engine/render/Canvas.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "services/sound/SoundPlayer.h"

namespace Orvane::UI {

ORVANE_COMPONENT(UIContentGuidePopupView, PopupView, listContentCanvasGroup, canvasTapToContinue, soundNextStep,
                 fadeOutDurationTime, delay)

void UIContentGuidePopupController::Initialize(PopupView& view) {
    PopupController::Initialize(view);
    SetAlpha(0);
    AutoPlay();
}

void UIContentGuidePopupController::SetAlpha(float alpha) {
    const auto& view = GetView<UIContentGuidePopupView>();
    for (const auto& step : view.listContentCanvasGroup) step->alpha = alpha;
    view.canvasTapToContinue->alpha = alpha;
}

void UIContentGuidePopupController::AutoPlay() {
    auto& view = GetView<UIContentGuidePopupView>();
    auto sequence = Tweens::Sequence(view);
    float pause = 0;
    for (const auto& step : view.listContentCanvasGroup) {
        // The first step has no pause before it. With a delay of 0.8 and a fade of 0.6, three
        // steps start at 0, 1.4 and 2.8 seconds, and the tap hint at 4.2.
        sequence.AppendInterval(std::exchange(pause, view.delay));
        if (view.soundNextStep) sequence.AppendCallback([sound = view.soundNextStep] { sound->PlaySound(); });
        sequence.Append(Tweens::Fade(*step, 1, view.fadeOutDurationTime));
    }
    sequence.AppendInterval(view.delay);
    sequence.Append(Tweens::Fade(*view.canvasTapToContinue, 1, view.fadeOutDurationTime));
    sequence.Unscaled();
}

void UIContentGuidePopupController::OnClickCancel() {
    if (!Tweens::IsTweening(GetView())) return SetTaskResult(false);
    // Stopped before the alpha is set, or the running fades would overwrite it.
    Tweens::Kill(GetView());
    SetAlpha(1);
}

}  // namespace Orvane::UI
