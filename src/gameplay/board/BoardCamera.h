#pragma once

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace Orvane {

class Camera;

/// How the board is framed on a screen.
struct CameraFit {
    float size = 0;       ///< Half the height of the view.
    float height = 0;     ///< Of the camera above the board's centre.
    float topOffset = 0;  ///< By which the top bar makes way for the banner.

    static CameraFit For(Vec2 screenSize, bool adFree);
};

/// Keeps the board in view whatever the shape of the screen. Reached as `GM::Inst().View()`.
class BoardCamera : public Component {
public:
    /// Fits the view now, and again whenever the screen changes.
    void Init(bool adFree);
    /// The jolt of a block that hits the ground.
    void Shake();

    void Describe(Fields& fields) override;

private:
    void Fit(bool adFree);

    Handle<Camera> _camera;
};

}  // namespace Orvane
