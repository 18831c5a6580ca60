#include "gameplay/effects/ScreenEffects.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"

namespace Orvane {

ORVANE_COMPONENT(ScreenCopyFeature, Component, textureName, layers)
ORVANE_COMPONENT(ParticleScreenFit, Component, perPixel)
ORVANE_REGISTER(ParticleScreenFitLive)

void ScreenCopyFeature::OnCreate() {
    Renderer::Get().onSceneDrawn.Connect(this, [this](FramePasses& passes) {
        if (!IsActiveAndEnabled()) return;
        passes.CopyFrame(textureName);
        passes.Redraw(layers);
    });
}

void ParticleScreenFit::Fit() {
    const Vec2 screen = Screen::Size();
    GetNode().Get<ParticleSystem>().sizeFactor = {perPixel.x * screen.x, perPixel.y * screen.y};
}

}  // namespace Orvane
