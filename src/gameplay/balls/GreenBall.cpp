/*
 * Shows an extra-ball token from its drop to its collection. Init readies a pooled token and may
 * start a fall; Move breaks that off, plays the flight to the launch point and deactivates the
 * node.
 */
#include "gameplay/balls/GreenBall.h"

#include "engine/core/Wait.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "gameplay/board/BoardValues.h"
#include "gameplay/board/GM.h"

namespace Orvane {

ORVANE_COMPONENT(GreenBall, Component, _sr)

void GreenBall::Init(bool fall) {
    // The previous use ended with scale and alpha at 0, so both have to be restored.
    GetNode().SetScale(Define::BallScale);
    _sr->color.a = 1;
    _sr->sortingLayer = fall ? SortingLayer::Object : SortingLayer::UI;
    _sr->sortingOrder = fall ? 0 : 1;
    if (fall) StartRoutine(Fall());
}

Task<> GreenBall::Fall() {
    Node& node = GetNode();
    const Vec2 ground{node.WorldPosition().x, GM::Inst().GroundY + Define::BallHalfRadius};
    const auto step = static_cast<float>(BoardValue(Define::RetrieveSpeed_Index));
    while (Distance(node.WorldPosition(), ground) > 0.01f) {
        co_await NextFrame();
        node.SetWorldPosition(MoveTowards(node.WorldPosition(), ground, step));
    }
}

void GreenBall::Move(Vec2 target) {
    // A fall still running would pull the token down against the flight.
    StopAllRoutines();
    Node& node = GetNode();
    // A token of scale 2 swells to 3 in 0.1 s, then shrinks, moves and fades together in 0.3 s.
    Tweens::Sequence(*this)
        .Append(Tweens::Scale(node, node.Scale() * 1.5f, 0.1f))
        .Append(Tweens::Scale(node, 0, 0.3f))
        .Join(Tweens::Move(node, target, 0.3f))
        .Join(Tweens::Fade(*_sr, 0, 0.3f))
        .AppendCallback([this] { SetNodeActive(false); });
}

}  // namespace Orvane
