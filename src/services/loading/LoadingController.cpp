/*
 * Shows and hides one loading cover that outlives scenes. Show and Hide each wait for a fade under
 * way and then record which of them acted last, so a hide overtaken by a show during its fade
 * leaves the cover up. The view is made when first needed and taken on through Initialize; hiding
 * without one does nothing.
 */
#include "services/loading/LoadingController.h"

#include "engine/core/Wait.h"
#include "engine/scene/Template.h"
#include "services/screens/ControllerFactory.h"

namespace Orvane {

LoadingController& LoadingController::Get() {
    return *ControllerFactory::CreateOrGet<LoadingController>();
}

Task<> LoadingController::StartLoading(LoadingAlpha type) {
    return Outlasting(Show(type));
}

Task<> LoadingController::StopLoading(bool isForce) {
    return Outlasting(Hide(isForce));
}

Task<> LoadingController::Show(LoadingAlpha type) {
    co_await View().AwaitProcessing();
    _view->SetAlphaTypeScreen(type);
    _view->SetNodeActive(true);
    _isLastedCallActiveLoading = true;
    // An invisible cover is active all the same, only with alpha 0 and no fade to wait for.
    co_await (type == LoadingAlpha::Invisible ? _view->SetAlphaForce(0) : _view->FadeIn());
}

Task<> LoadingController::Hide(bool isForce) {
    if (!_view) co_return;
    // Cancel is called only with `isForce`. If it cut a fade short, the fade-out is skipped and
    // the cover goes at once.
    const bool cutShort = isForce && _view->Cancel();
    co_await _view->AwaitProcessing();
    _isLastedCallActiveLoading = false;
    if (!cutShort && IsLoadingActive()) co_await _view->FadeOut();
    if (!_isLastedCallActiveLoading) _view->SetNodeActive(false);
}

bool LoadingController::IsLoadingActive() const {
    return _view && _view->GetNode().IsActiveInHierarchy();
}

Task<> LoadingController::AwaitProcessing() {
    if (_view) co_await _view->AwaitProcessing();
}

Task<> LoadingController::AwaitStopLoadingProcessing() {
    co_await WaitUntil([this] { return !_isLastedCallActiveLoading; });
    co_await AwaitProcessing();
}

void LoadingController::Initialize(LoadingView& view) {
    // One cover remains: a different one already in use is destroyed before the new one takes its
    // place.
    if (!InvalidCheck(view)) _view->GetNode().Destroy();
    _view = view;
    view.SetNodeActive(false);
    view.GetNode().KeepAcrossScenes();
}

LoadingView& LoadingController::View() {
    // Instantiating has to lead to Initialize before it returns, because the next line needs
    // `_view`.
    if (!_view) Template::Load("UI/Loading").Instantiate();
    return *_view;
}

LoadingScope::LoadingScope(LoadingAlpha type) {
    // A constructor cannot wait, so the task runs on its own and `_shown` passes its end to Shown.
    _shown.Follow(LoadingController::Get().StartLoading(type)).Detach();
}

LoadingScope::~LoadingScope() {
    // The cover may still be fading out after the scope has ended.
    LoadingController::Get().StopLoading().Detach();
}

}  // namespace Orvane
