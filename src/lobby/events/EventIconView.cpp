/*
 * Draws a gauge as a bar or a ring and plays the sounds and animations around it. SetProgress
 * turns a share into a fill and either shows it or tweens to it; both ways end in ShowFill, which
 * remembers the fill as the start of the next rise. The two awaitable methods let a caller wait
 * until an animation has ended.
 */
#include "lobby/events/EventIconView.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "services/sound/SoundPlayer.h"

namespace Orvane::UI {
namespace {

constexpr float FillSeconds = 0.2f;

}  // namespace

ORVANE_COMPONENT(EventIconView, Component, btnClick, textGaugeIndicator, _animFx, _soundGaugeFillUp, _sliderProgress,
                 _imageProgress, _transPivotFx, _animGetValue, _textGetValue, _soundGetPoint, _soundGaugeFull,
                 _formatGetValue, _progressMin, _progressMax)

void EventIconView::OnCreate() {
    _animGetValue->SetNodeActive(false);
}

void EventIconView::SetProgress(float progress) {
    // With fills from 0.1 to 0.9, a progress of 0.25 gives 0.3.
    const float target = std::lerp(_progressMin, _progressMax, Clamp01(progress));
    // Stops a rise still under way; the next one starts from the fill it had reached.
    Tweens::Kill(*this);
    // The exchange stands first so that the flag is cleared on the first call whatever the target.
    if (std::exchange(_isProgressFirst, false) || target <= _fill) return ShowFill(target);
    Tweens::Value(*this, _fill, target, FillSeconds, [this](float fill) { ShowFill(fill); });
    PlayGainFx();
}

void EventIconView::ShowFill(float fill) {
    _fill = fill;
    if (_sliderProgress) _sliderProgress->SetValue(fill);
    if (_imageProgress) _imageProgress->fillAmount = fill;
    if (_transPivotFx) _transPivotFx->SetRotation(-360 * fill);
}

void EventIconView::PlayGainFx() {
    _animFx->Play("Gain");
    _soundGaugeFillUp->PlaySound();
}

Task<> EventIconView::PlayDoneAnim() {
    _soundGaugeFull->PlaySound();
    _animFx->Play("Done");
    co_await _animFx->WaitForEnd();
}

Task<bool> EventIconView::PlayGetValueAmount(std::int64_t value) {
    const std::string gain = Format("+{0}", value);
    _textGetValue->SetText(_formatGetValue.empty() ? gain : Format(_formatGetValue, gain));
    _soundGetPoint->PlaySound();

    // A local copy can still be tested after the wait, when the view itself may be gone.
    const Handle<Animator> label = _animGetValue;
    label->SetNodeActive(true);
    label->Play("Event GetValue");
    const bool finished = co_await label->WaitForEnd();
    if (label) label->SetNodeActive(false);
    co_return finished;
}

}  // namespace Orvane::UI
