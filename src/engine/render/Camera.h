#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Orvane {

/// Says which part of the world the screen shows: that round its node. The camera enabled last counts. Without any,
/// the view is 1920 units high round the origin.
class Camera : public Component {
public:
    static constexpr float DefaultSize = 960;
    static constexpr Color DefaultBackground = Color::FromBytes(0x12, 0x14, 0x2e);

    /// What shows where nothing is drawn.
    Color background = DefaultBackground;

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);
    /// Moves the node, and the canvases with it at once rather than at the end of the frame.
    void SetPosition(Vec2 worldPosition);

    /// Null when the scene has none.
    static Camera* Main();
    /// The part of the world that is on the screen.
    static Rect View();
    /// Screen positions are pixels from the bottom left corner.
    static Vec2 ScreenToWorld(Vec2 screenPosition);
    static Vec2 WorldToScreen(Vec2 worldPosition);
    /// Raised when a camera comes, goes or is set.
    static Signal<>& OnChanged();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize = DefaultSize;
};

}  // namespace Orvane
