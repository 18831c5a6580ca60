/*
 * Rebuilds one frame, kept between calls, by letting each collected visual paint itself into it.
 * Listeners of `onSceneDrawn` then append copies and repeated layers through the private
 * `FramePasses` side, while the collected items are still at hand.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Input.h"

namespace Orvane {
namespace {

void Draw(Painter& painter, const DrawItem& item) {
    painter.Begin(item);
    Guarded([&] { item.visual->Draw(painter, item.placement.rect); });
}

}  // namespace

Renderer& Renderer::Get() {
    return Global<Renderer>();
}

const Frame& Renderer::BuildFrame() {
    Atlas::Get().Trim();
    // Its new pictures are rasterised side by side, and all in the atlas when it is done.
    SpriteLibrary& art = SpriteLibrary::Get();
    art.BeginFrame();
    // Runs on every way out, after the listeners have drawn, so the caller gets a frame whose
    // pictures are already in the atlas.
    const ScopeExit finish([&art] { art.FinishFrame(); });
    _frame.width = static_cast<int>(Screen::Size().x);
    _frame.height = static_cast<int>(Screen::Size().y);
    _frame.background =
        Pixel::From(Camera::Main() ? Camera::Main()->background.WithAlpha(1) : Camera::DefaultBackground);
    _frame.vertices.clear();
    _frame.indices.clear();
    _frame.batches.clear();
    _frame.copyNames.clear();

    _items = _list.Collect(DrawList::Purpose::Drawing);
    Painter painter(_frame, Camera::View());
    for (const DrawItem& item : _items) Draw(painter, item);
    onSceneDrawn.RaiseGuarded(*this);
    return _frame;
}

void Renderer::CopyFrame(const std::string& name) {
    // The index of a name is its slot for copies; a repeated name shares the slot, and its later
    // batch overwrites it.
    auto copy = std::ranges::find(_frame.copyNames, name);
    if (copy == _frame.copyNames.end()) copy = _frame.copyNames.insert(copy, name);
    _frame.batches.push_back({Batch::Kind::TakeCopy, static_cast<int>(copy - _frame.copyNames.begin())});
}

void Renderer::Redraw(std::span<const SortingLayer> layers) {
    Painter painter(_frame, Camera::View());
    // Walks the items rather than `layers`, so the order holds and a layer listed twice is drawn
    // once.
    for (const DrawItem& item : _items)
        if (std::ranges::count(layers, item.layer) > 0) Draw(painter, item);
}

}  // namespace Orvane
