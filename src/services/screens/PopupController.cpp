#include "services/screens/PopupController.h"

#include "engine/core/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Template.h"
#include "services/screens/PopupAction.h"

namespace Orvane {
namespace {

struct Covers {
    std::vector<Handle<Canvas>> canvases;
};

std::pair<SortingLayer, int> PlaceOf(const Canvas& canvas) {
    // Where a canvas at the top of its scene is drawn unless it says otherwise.
    return {canvas.sortingLayer.value_or(SortingLayer::UI), canvas.sortingOrder.value_or(0)};
}

void KeepAboveCovers(Node& popup) {
    auto* canvas = popup.TryGet<Canvas>();
    std::erase_if(Global<Covers>().canvases, [](const Handle<Canvas>& cover) { return !cover; });
    for (const Handle<Canvas>& cover : Global<Covers>().canvases) {
        if (!canvas || !cover->GetNode().IsActiveInHierarchy() || PlaceOf(*canvas) > PlaceOf(*cover)) continue;
        canvas->sortingLayer = PlaceOf(*cover).first;
        canvas->sortingOrder = PlaceOf(*cover).second + 1;
    }
}

}  // namespace

void PopupController::OpenAbove(Handle<Canvas> cover) {
    if (cover) Global<Covers>().canvases.push_back(std::move(cover));
}

PopupView& PopupController::CreateView(std::string_view path, const std::type_info& type, bool enableBackGround) {
    const Template source = Template::FindVariant(path);
    if (!source) throw AssetError(Format("Type({0}) [_srcPopupPrefab is null]", TypeName(type)));
    auto& view = source.Instantiate<PopupView>();
    view.SetActiveBackGroundAlpha(enableBackGround);
    KeepAboveCovers(view.GetNode());
    return view;
}

void PopupController::Open(PopupView& view) {
    view._controller = shared_from_this();
    _popupView = view;
    _taskResult.emplace();
    // Not one of the controller's subscriptions, which a subclass may end early.
    _viewDestroyed = view.OnDestroyEvent.Connect([this] { Dispose(); });
    AddStackBackButton();
    try {
        Initialize(view);
    } catch (...) {
        // A half-built popup would cover the screen with nobody waiting for it.
        RemoveStackBackButton();
        view.GetNode().Destroy();
        throw;
    }
}

void PopupController::Initialize(PopupView& view) {
    view.onClickOkay.Connect(this, &PopupController::OnClickOkay);
    view.onClickCancel.Connect(this, &PopupController::OnClickCancel);
}

void PopupController::Dispose() {
    RemoveStackBackButton();
    UnsubscribeAll();
    StopAllTasks();
    if (const auto unanswered = std::exchange(_taskResult, std::nullopt)) unanswered->TrySetCanceled();
}

Task<bool> PopupController::AwaitResult() {
    if (!_taskResult) co_return false;
    co_return co_await _taskResult->Wait();
}

void PopupController::SetTaskResult(bool result) {
    RemoveStackBackButton();
    if (const auto answer = std::exchange(_taskResult, std::nullopt)) Close(_popupView, *answer, result).Detach();
}

Task<> PopupController::Close(Handle<PopupView> view, Completion<bool> answer, bool result) {
    if (auto* action = view ? view->GetNode().TryGet<ISystemPopupAction>() : nullptr)
        co_await action->CallCloseAction();
    if (view) view->GetNode().Destroy();
    answer.TrySetResult(result);
}

}  // namespace Orvane
