/*
 * Opens popups, keeps them above covering screens and delivers the one answer of each. CreateView
 * instantiates the template and lifts its canvas; Open then ties view and controller together,
 * creates the pending answer and joins the back-key stack. SetTaskResult takes the pending answer
 * out and hands it to Close, which waits for the closing action, destroys the view and completes
 * the answer. If the view is destroyed first, Dispose cancels the answer instead.
 */
#include "services/screens/PopupController.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Template.h"
#include "services/screens/PopupAction.h"

namespace Orvane {
namespace {

// Pairs compare by layer first and by order only within the same layer.
std::pair<SortingLayer, int> PlaceOf(const Canvas& canvas) {
    // Where a canvas at the top of its scene is drawn unless it says otherwise.
    return {canvas.sortingLayer.value_or(SortingLayer::UI), canvas.sortingOrder.value_or(0)};
}

class ScreenCover;

struct Covers {
    std::vector<Handle<ScreenCover>> list;
};

void KeepAboveCovers(Canvas& popup, const ScreenCover* leaving = nullptr);

/// Goes with a screen that lies over every scene. It lifts popups above that screen, and gives each its place back
/// once the screen has gone.
class ScreenCover : public Component {
public:
    void Lift(Canvas& popup) {
        const std::pair cover = PlaceOf(GetNode().Get<Canvas>());
        // For a cover at order 10, a popup on the same layer at 12 stays, while one at 10 or below
        // moves to 11.
        if (PlaceOf(popup) > cover) return;
        // The optional values are kept as they are, so a popup that had none set goes back to
        // having none.
        _lifted.push_back({&popup, popup.sortingLayer, popup.sortingOrder});
        popup.sortingLayer = cover.first;
        popup.sortingOrder = cover.second + 1;
    }

private:
    struct Lifted {
        Handle<Canvas> canvas;
        std::optional<SortingLayer> layer;
        std::optional<int> order;
    };

    void OnDisable() override {
        for (const Lifted& lifted : std::exchange(_lifted, {})) {
            if (!lifted.canvas) continue;
            lifted.canvas->sortingLayer = lifted.layer;
            lifted.canvas->sortingOrder = lifted.order;
            // Another cover may still be up. With covers at 10 and 20 on one layer, a popup at 0
            // is lifted to 11 and then 21; when the first cover leaves, it drops to 0 and the
            // second lifts it to 21 again. The leaving cover is passed along so that it cannot
            // lift the popup once more.
            KeepAboveCovers(*lifted.canvas, this);
        }
    }

    std::vector<Lifted> _lifted;
};

void KeepAboveCovers(Canvas& popup, const ScreenCover* leaving) {
    std::vector<Handle<ScreenCover>>& covers = Global<Covers>().list;
    std::erase_if(covers, [](const Handle<ScreenCover>& cover) { return !cover; });
    for (const Handle<ScreenCover>& cover : covers)
        if (cover.Get() != leaving && cover->IsActiveAndEnabled()) cover->Lift(popup);
}

}  // namespace

void PopupController::OpenAbove(Canvas& cover) {
    // Adding a cover moves no popup by itself. Places are checked when a popup is created or when
    // another cover is disabled.
    Global<Covers>().list.emplace_back(&cover.GetNode().Add<ScreenCover>());
}

bool PopupController::IsCovered() {
    std::vector<Handle<ScreenCover>>& covers = Global<Covers>().list;
    std::erase_if(covers, [](const Handle<ScreenCover>& cover) { return !cover; });
    return std::ranges::any_of(covers, [](const Handle<ScreenCover>& cover) { return cover->IsActiveAndEnabled(); });
}

std::map<std::type_index, std::function<std::shared_ptr<Controller>()>>& ControllerFactory::Makers() {
    return Global<std::map<std::type_index, std::function<std::shared_ptr<Controller>()>>>();
}

std::shared_ptr<PopupController> ControllerFactory::Create(std::type_index type) {
    const auto maker = Makers().find(type);
    if (maker == Makers().end()) return nullptr;
    // Any controller type can be registered, so the cast sorts out those that are not popups,
    // before InitializeInternal runs on them.
    auto controller = std::dynamic_pointer_cast<PopupController>(maker->second());
    if (controller) static_cast<Controller&>(*controller).InitializeInternal();
    return controller;
}

std::map<std::type_index, std::string_view>& PopupController::Paths() {
    return Global<std::map<std::type_index, std::string_view>>();
}

std::shared_ptr<PopupController> PopupController::CreatePopup(std::type_index type, bool enableBackGround) {
    const auto path = Paths().find(type);
    if (path == Paths().end()) throw std::invalid_argument(Format("{0} is not a known popup", TypeName(type)));
    PopupView& view = CreateView(path->second, type, enableBackGround);
    const std::shared_ptr<PopupController> controller = ControllerFactory::Create(type);
    if (!controller) {
        // The view already exists at this point and has no controller to close it, so it must go
        // before the throw.
        view.GetNode().Destroy();
        throw std::invalid_argument(Format("{0} is not a popup controller", TypeName(type)));
    }
    controller->Open(view);
    return controller;
}

PopupView& PopupController::CreateView(std::string_view path, std::type_index type, bool enableBackGround) {
    const Template source = Template::FindVariant(path);
    if (!source) throw AssetError(Format("Type({0}) [_srcPopupPrefab is null]", TypeName(type)));
    auto& view = source.Instantiate<PopupView>();
    view.SetActiveBackGroundAlpha(enableBackGround);
    if (auto* canvas = view.GetNode().TryGet<Canvas>()) KeepAboveCovers(*canvas);
    return view;
}

void PopupController::Open(PopupView& view) {
    view._controller = shared_from_this();
    _popupView = view;
    // The pending answer exists before Initialize runs, so IsOpen is already true there and a
    // subclass can even answer from within it.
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
    // After an ordinary close the answer has already been taken out, so only a popup that was
    // never answered cancels its waiters.
    if (const auto unanswered = std::exchange(_taskResult, std::nullopt)) unanswered->TrySetCanceled();
}

// The wait has to begin before the answer is given: once SetTaskResult(true) has run, a new call
// gets false, even while the closing action is still going on.
Task<bool> PopupController::AwaitResult() {
    if (!_taskResult) co_return false;
    co_return co_await _taskResult->Wait();
}

void PopupController::SetTaskResult(bool result) {
    RemoveStackBackButton();
    // Taking the answer out first makes any later call, such as a second tap during the closing
    // action, do nothing.
    if (const auto answer = std::exchange(_taskResult, std::nullopt)) Close(_popupView, *answer, result).Detach();
}

// Static and given all it needs by value, because destroying the view leads to Dispose, which
// stops the controller's own tasks while the answer is still to be delivered.
Task<> PopupController::Close(Handle<PopupView> view, Completion<bool> answer, bool result) {
    if (auto* action = view ? view->GetNode().TryGet<ISystemPopupAction>() : nullptr)
        co_await action->CallCloseAction();
    // Checked again because the view may have gone during the wait above. The answer is completed
    // either way.
    if (view) view->GetNode().Destroy();
    answer.TrySetResult(result);
}

}  // namespace Orvane
