/*
 * Fades a loading cover in and out through the alpha of one CanvasGroup, while the selected panel
 * may play an animation of its own. FadeIn, FadeOut and SetAlphaForce first wait for
 * _isProcessingFade to clear, so they follow one another. Cancel breaks into that order: it clears
 * the flag and advances _fade, by which a fade that resumes later knows it has been replaced.
 */
#include "services/loading/LoadingView.h"

#include "engine/core/FrameProfile.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "services/loading/LoadingController.h"

namespace Orvane {
namespace {

constexpr float FadeInSeconds = 0.4f;
constexpr float FadeOutSeconds = 0.8f;

/// A panel's failure must not leave the cover up.
Task<> Logged(Task<> animation) {
    try {
        // An exception that got past here would end the fade with _isProcessingFade still set, and
        // later fades would wait until a Cancel.
        co_await std::move(animation);
    } catch (...) {
        Log::Exception();
    }
}

}  // namespace

ORVANE_COMPONENT(LoadingPanel, Component, loadingType)
ORVANE_REGISTER(LoadingView)

void LoadingView::OnCreate() {
    Node& node = GetNode();
    _canvasGroup = node.TryGet<CanvasGroup>() ? node.Get<CanvasGroup>() : node.Add<CanvasGroup>();
    _canvasGroup->alpha = 0;

    LoadingController& controller = LoadingController::Get();
    if (!controller.InvalidCheck(*this)) return node.Destroy();
    _panels = node.FindAllInChildren<LoadingPanel>();
    for (LoadingPanel* panel : _panels) panel->SetNodeActive(false);
    controller.Initialize(*this);
}

Task<> LoadingView::FadeIn() {
    co_await AwaitProcessing();
    _isProcessingFade = true;
    // If this fade takes 5 and Cancel moves the count to 6, the comparison after the awaits fails,
    // and neither the covered state nor the flag is touched.
    const int fade = ++_fade;
    _canvasGroup->alpha = 0;
    Task<> cover = FadeTo(1, FadeInSeconds);
    if (ILoadingView* panel = PanelAnimation()) co_await Logged(panel->FadeIn());
    co_await std::move(cover);
    // Cut short by a stop, which takes the cover down without a fade out.
    if (fade != _fade) co_return;
    // From here until the fade out, nothing but the cover shows.
    FrameProfile::SetCovered(_selected && _selected->loadingType == LoadingAlpha::Block);
    _isProcessingFade = false;
}

Task<> LoadingView::FadeOut() {
    co_await AwaitProcessing();
    _isProcessingFade = true;
    const int fade = ++_fade;
    // Withdrawn before the first faded frame, since the scene beneath shows through from then on.
    FrameProfile::SetCovered(false);
    if (ILoadingView* panel = PanelAnimation()) co_await Logged(panel->FadeOut());
    co_await FadeTo(0, FadeOutSeconds);
    // After a Cancel the flag may belong to a newer fade, and clearing it would let a third one
    // start in the middle.
    if (fade == _fade) _isProcessingFade = false;
}

Task<> LoadingView::FadeTo(float alpha, float seconds) {
    Tweens::Kill(*_canvasGroup);
    co_await Tweens::Fade(*_canvasGroup, alpha, seconds).Unscaled();
}

Task<> LoadingView::SetAlphaForce(float alpha) {
    co_await AwaitProcessing();
    Tweens::Kill(*_canvasGroup);
    _canvasGroup->alpha = alpha;
}

Task<> LoadingView::AwaitProcessing() {
    return WaitUntil([view = Handle(this)] { return !view || !view->_isProcessingFade; });
}

bool LoadingView::Cancel() {
    ++_fade;
    const bool wasFading = std::exchange(_isProcessingFade, false);
    Tweens::Kill(*_canvasGroup);
    return wasFading;
}

void LoadingView::SetAlphaTypeScreen(LoadingAlpha type) {
    // None and Translucent stand in for each other, Invisible settles for the first panel, and
    // Block has no substitute.
    LoadingPanel* choice = FindPanel(type);
    if (!choice && type == LoadingAlpha::None) choice = FindPanel(LoadingAlpha::Translucent);
    if (!choice && type == LoadingAlpha::Translucent) choice = FindPanel(LoadingAlpha::None);
    if (!choice && type == LoadingAlpha::Invisible && !_panels.empty()) choice = _panels.front();

    if (_selected) _selected->SetNodeActive(false);
    if (!choice) return;
    _selected = choice;
    choice->SetNodeActive(true);
}

LoadingPanel* LoadingView::FindPanel(LoadingAlpha type) const {
    const auto found = std::ranges::find(_panels, type, &LoadingPanel::loadingType);
    return found == _panels.end() ? nullptr : *found;
}

ILoadingView* LoadingView::PanelAnimation() const {
    return _selected ? _selected->GetNode().TryGet<ILoadingView>() : nullptr;
}

}  // namespace Orvane
