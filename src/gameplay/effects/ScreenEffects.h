#pragma once

#include <string>
#include <vector>

#include "engine/render/Visual.h"
#include "engine/scene/Component.h"

namespace Orvane {

/// While it is in play, copies every frame once the scene is drawn and then draws the chosen layers again. An Image on
/// one of them whose `screenTexture` is the copy's name shows the screen behind it.
class ScreenCopyFeature : public Component {
public:
    std::string TextureName = "_ScreenCopy";
    /// The sorting layers that are drawn again.
    std::vector<SortingLayer> LayerMask;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
};

/// Scales the particles of its node by the screen's size in pixels, once, when the effect starts.
class ParticleScreenFit : public Component {
public:
    /// The factor for each pixel of width and of height. The particles are flat, so there is no factor for depth.
    float sizeFactorX = 1, sizeFactorY = 1;

    void Describe(Fields& fields) override;

protected:
    void Fit();

private:
    void OnStart() override { Fit(); }
};

/// The same from its creation on, following every change of the screen.
class ParticleScreenFitLive : public ParticleScreenFit {
private:
    void OnCreate() override { Fit(); }
    void Update() override { Fit(); }
};

}  // namespace Orvane
