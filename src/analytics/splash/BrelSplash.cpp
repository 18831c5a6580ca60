/*
 * Plays a fading splash from start to cleanup. BrelSplash::Play finds or makes a
 * BrelSplashBehaviour, whose Play builds the content and starts Fade as a task; Fade drives the
 * opacity frame by frame and ends in Finish, which tears everything down and reports back.
 * Destroying the component leads to Finish too, and _isPlaying makes sure that only the first call
 * does the work.
 */
#include "analytics/splash/BrelSplash.h"

#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "services/screens/PopupController.h"

namespace Orvane::Brel {
namespace {

constexpr int TopMostOrder = 32767;

/// Moves the pivot to the middle and leaves the rectangle where it is.
void CenterPivot(Node& node) {
    // Worked out before the pivot changes, as the rectangle is measured from the pivot: at
    // position (10, 10) with its centre at (50, 20), the node moves to (60, 30).
    const Vec2 middle = node.LocalPosition() + node.LocalRect().Center();
    node.SetPivot({0.5f, 0.5f});
    node.SetLocalPosition(middle);
}

void SetOpacity(const std::vector<Handle<Image>>& images, float opacity) {
    for (const Handle<Image>& image : images)
        if (image) image->SetAlpha(opacity);
}

}  // namespace

ORVANE_COMPONENT(SplashResource, Component, instancePrefab, canvasPrefab, curve)
ORVANE_REGISTER(BrelSplashBehaviour)

void BrelSplashBehaviour::Play(std::function<void()> finished) {
    if (_isPlaying) throw std::logic_error("[BrelSplashBehaviour] Splash is Playing");
    const Template prefab = custom.prefab ? custom.prefab : Resource().instancePrefab;
    Curve curve = custom.curve.Keys().empty() ? Resource().curve : custom.curve;
    // Content goes on the caller's canvas if there is one; that canvas is not recorded in
    // _ownCanvas, so Finish leaves it standing.
    _content = &prefab.Instantiate(custom.canvas ? &*custom.canvas : &CreateCanvas());

    std::vector<Handle<Image>> images;
    for (Image* image : _content->FindAllInChildren<Image>()) {
        if (!image->GetNode().IsActiveInHierarchy()) continue;
        CenterPivot(image->GetNode());
        image->color = {1, 1, 1, 0};
        images.emplace_back(image);
    }
    _finished = std::move(finished);
    _isPlaying = true;
    RunTask(Fade(std::move(images), std::move(curve)));
}

const SplashResource& BrelSplashBehaviour::Resource() {
    if (!_resource) {
        const Template resource = Template::Find(SplashResource::Path);
        if (!resource) throw AssetError("[BrelSplashBehaviour] Splash Resource is NULL");
        _resource = &resource.Instantiate<SplashResource>(&GetNode());
    }
    return *_resource;
}

Node& BrelSplashBehaviour::CreateCanvas() {
    Canvas& canvas = Resource().canvasPrefab.Instantiate<Canvas>();
    _ownCanvas = &canvas.GetNode();
    canvas.sortingOrder = TopMostOrder;
    // The start-up goes on meanwhile, and may have to ask something.
    PopupController::OpenAbove(canvas);
    // Only the screen's height counts; it shows the template's width when the screen lies on its side.
    const Vec2 screen = _ownCanvas->Size(), reference = canvas.ReferenceSize();
    // A template of 1080 by 1920 gives a height of 1080 on a wide screen and 1920 on a tall one.
    canvas.SetReferenceSize({1, screen.x > screen.y ? reference.x : reference.y});
    return *_ownCanvas;
}

Task<> BrelSplashBehaviour::Fade(std::vector<Handle<Image>> images, Curve curve) {
    // The clock starts a frame late, so the time spent building the content does not eat into the
    // fade.
    co_await NextFrame();
    const double start = Time::Scaled();
    while (!images.empty() && images.front() && Time::Scaled() - start <= curve.Duration()) {
        SetOpacity(images, curve.Evaluate(static_cast<float>(Time::Scaled() - start)));
        co_await NextFrame();
    }
    SetOpacity(images, 0);
    co_await NextFrame();
    Finish();
}

void BrelSplashBehaviour::Finish() {
    if (!std::exchange(_isPlaying, false)) return;
    if (_ownCanvas) _ownCanvas->Destroy();
    if (_content) _content->Destroy();
    // The callback is moved into a local first, so it stays alive even if it destroys this
    // component.
    if (const auto finished = std::exchange(_finished, {})) finished();
}

void BrelSplash::Play(const SplashLook& look, std::function<void()> finished) {
    Handle<Node> runner;
    auto* splash = Scenes::FindComponent<BrelSplashBehaviour>();
    if (!splash) {
        runner = &Node::Create("Splash Runner");
        splash = &runner->Add<BrelSplashBehaviour>();
    }
    if (splash->IsPlaying()) throw std::logic_error("[BrelSplash] Splash is Playing");
    // What is given stays in the scene's component, and so also shapes later plays that leave it
    // empty.
    if (look.canvas) splash->custom.canvas = look.canvas;
    if (look.prefab) splash->custom.prefab = look.prefab;
    if (!look.curve.Keys().empty()) splash->custom.curve = look.curve;
    // The runner handle is empty when the scene had its own component, which therefore stays.
    splash->Play([runner, finished = std::move(finished)] {
        if (runner) runner->Destroy();
        if (finished) finished();
    });
}

Task<> BrelSplash::PlayAsync(SplashLook look) {
    const auto finished = std::make_shared<bool>(false);
    Play(look, [finished] { *finished = true; });
    co_await WaitUntil([finished] { return *finished; });
}

}  // namespace Orvane::Brel
