#pragma once

#include "engine/render/Visual.h"

namespace Orvane {

/// The root of an interface. It sizes and scales its node to cover the camera's view, so that its subtree is laid out
/// in canvas units and drawn in hierarchy order, on the layer UI unless another is set.
///
/// Inside another canvas it fills its parent, unless it has a size. There, setting its sorting layer or order lifts
/// its subtree out of the outer canvas's order and clipping.
class Canvas : public Visual {
public:
    /// At least this much is visible; a screen of another shape shows more along one axis.
    Vec2 ReferenceSize() const { return _referenceSize; }
    void SetReferenceSize(Vec2 size);
    /// Screen pixels to one canvas unit.
    float PixelsPerUnit() const;

    void Govern(DrawState& state) const override;
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override { Fit(); }

private:
    void LateUpdate() override { Fit(); }
    void Fit();

    Vec2 _referenceSize{1080, 1920};
    bool _coversView = false;
};

/// Fades its subtree as a whole, or keeps the finger from it.
class CanvasGroup : public Visual {
public:
    float alpha = 1;
    /// False leaves the controls below in the finger's way, but they do nothing.
    bool interactable = true;
    /// False lets the finger through to what is behind.
    bool blocksRaycasts = true;

    void Govern(DrawState& state) const override;
    void Describe(Fields& fields) override;
};

}  // namespace Orvane
