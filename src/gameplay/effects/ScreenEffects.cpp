/*
 * Queues a copy of the frame and a redraw of layers once the scene is drawn, and sizes particles
 * in proportion to the screen.
 */
#include "gameplay/effects/ScreenEffects.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Input.h"
#include "engine/scene/Node.h"

namespace Orvane {

ORVANE_COMPONENT(ScreenCopyFeature, Component, TextureName, LayerMask)
ORVANE_COMPONENT(ParticleScreenFit, Component, sizeFactorX, sizeFactorY)
ORVANE_REGISTER(ParticleScreenFitLive)

void ScreenCopyFeature::OnCreate() {
    Renderer::Get().onSceneDrawn.Connect(this, [this](FramePasses& passes) {
        // The connection stays while the component is off, so each frame has to ask.
        if (!IsActiveAndEnabled()) return;
        passes.CopyFrame(TextureName);
        passes.Redraw(LayerMask);
    });
}

void ParticleScreenFit::Fit() {
    const Vec2 screen = Screen::Size();
    GetNode().Get<ParticleSystem>().sizeFactor = {sizeFactorX * screen.x, sizeFactorY * screen.y};
}

}  // namespace Orvane
