#pragma once

#include <span>
#include <string>

#include "engine/core/Signal.h"
#include "engine/render/DrawList.h"
#include "engine/render/Frame.h"

namespace Orvane {

/// What can be added to a frame once the scene is drawn.
class FramePasses {
public:
    /// Copies the picture so far. For the rest of the frame, an Image whose `screenTexture` is `name` shows it.
    virtual void CopyFrame(const std::string& name) = 0;
    /// Draws those layers again, in their usual order.
    virtual void Redraw(std::span<const SortingLayer> layers) = 0;

protected:
    ~FramePasses() = default;
};

/// Turns the scene into triangles. It knows no device: the window and the screenshot each draw its frames.
class Renderer : private FramePasses {
public:
    static Renderer& Get();
    virtual ~Renderer() = default;

    /// The scene as it is now, at the size of the screen. Good until the next call.
    const Frame& BuildFrame();

    Signal<FramePasses&> onSceneDrawn;

private:
    void CopyFrame(const std::string& name) override;
    void Redraw(std::span<const SortingLayer> layers) override;

    DrawList _list;
    std::span<const DrawItem> _items;
    Frame _frame;
};

}  // namespace Orvane
