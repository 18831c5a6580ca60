#pragma once

#include <functional>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/tween/Curve.h"

namespace Orvane {
class Image;
}

namespace Orvane::Brel {

/// The splash's own look, on the root of the template at `Path`.
class SplashResource : public Component {
public:
    static constexpr std::string_view Path = "Splash/Default Splash Resource";

    Template instancePrefab;
    Template canvasPrefab;
    /// The images' opacity over seconds.
    Curve curve;

    void Describe(Fields& fields) override;
};

/// What a caller wants in place of the splash's own look; whatever is empty stays as it is.
struct SplashLook {
    Handle<Node> canvas;
    Template prefab;
    Curve curve;
};

/// Fades every image of a template in and out, above everything else.
class BrelSplashBehaviour : public Component {
public:
    SplashLook custom;

    /// `finished` runs exactly once, also when the splash is destroyed early. Throws std::logic_error while playing.
    void Play(std::function<void()> finished = {});
    bool IsPlaying() const { return _isPlaying; }

protected:
    void OnDestroy() override { Finish(); }

private:
    const SplashResource& Resource();
    Node& CreateCanvas();
    Task<> Fade(std::vector<Handle<Image>> images, Curve curve);
    void Finish();

    Handle<SplashResource> _resource;
    Handle<Node> _ownCanvas;
    Handle<Node> _content;
    std::function<void()> _finished;
    bool _isPlaying = false;
};

/// Plays the maker's logo, on the scene's BrelSplashBehaviour or one made for the purpose. Both fail with
/// std::logic_error while a splash is playing.
namespace BrelSplash {

void Play(const SplashLook& look = {}, std::function<void()> finished = {});
Task<> PlayAsync(SplashLook look = {});

}  // namespace BrelSplash

}  // namespace Orvane::Brel
