#pragma once

#include <optional>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace Orvane {

class CanvasGroup;

enum class LoadingAlpha {
    None,
    /// An opaque cover, for changes of scene.
    Block,
    Translucent,
    /// Takes the touches and shows nothing.
    Invisible,
};
ORVANE_ENUM(LoadingAlpha, None, Block, Translucent, Invisible)

/// On a panel of the overlay that animates itself.
class ILoadingView {
public:
    virtual Task<> FadeIn() = 0;
    virtual Task<> FadeOut() = 0;

protected:
    ~ILoadingView() = default;
};

/// Marks a child of the overlay as the panel for one kind of cover.
class LoadingPanel : public Component {
public:
    LoadingAlpha loadingType = LoadingAlpha::None;

    void Describe(Fields& fields) override;
};

/// The cover itself. The first one to be created serves LoadingController for good; later ones remove themselves.
class LoadingView : public Component {
public:
    /// Each waits for the fade before it. They run on real time.
    Task<> FadeIn();
    Task<> FadeOut();
    Task<> SetAlphaForce(float alpha);
    Task<> AwaitProcessing();
    bool IsProcessing() const { return _isProcessingFade; }
    /// Cuts the running fade short; true if there was one.
    bool Cancel();

    /// Shows the panel for `type`, or the one that stands in for it.
    void SetAlphaTypeScreen(LoadingAlpha type);

private:
    void OnCreate() override;
    void OnEnable() override { _block.emplace(); }
    void OnDisable() override { _block.reset(); }
    LoadingPanel* FindPanel(LoadingAlpha type) const;
    ILoadingView* PanelAnimation() const;
    Task<> FadeTo(float alpha, float seconds);

    /// Held while the cover is up, to its last faded frame: besides the touches that the cover catches, it keeps out
    /// the back key, which would otherwise act on what lies beneath.
    std::optional<InputBlock> _block;
    Handle<CanvasGroup> _canvasGroup;
    std::vector<LoadingPanel*> _panels;
    Handle<LoadingPanel> _selected;
    bool _isProcessingFade = false;
    /// Counts the fades, so that one that was cut short leaves the flag to its successor.
    int _fade = 0;
};

}  // namespace Orvane
