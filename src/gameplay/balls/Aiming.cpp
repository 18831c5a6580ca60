#include "gameplay/balls/Aiming.h"

#include <cmath>
#include <ranges>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Input.h"
#include "engine/ui/Pointer.h"
#include "gameplay/balls/Ball.h"
#include "gameplay/balls/BallManager.h"
#include "gameplay/board/BoardValues.h"
#include "gameplay/board/GM.h"
#include "gameplay/board/Utils.h"
#include "gameplay/shell/Managers.h"

namespace Orvane {

namespace {

constexpr std::size_t MostSamples = 100;
/// A pull that is shorter has no direction.
constexpr float ShortestPull = 1;

}  // namespace

ORVANE_COMPONENT(Aiming, Component, _touchArea, _shootGraphic, _cancelArea, _cancelMark, _line, _goldenLine,
                 _ballPreview)

void Aiming::Drag() {
    const Vec2 finger = Camera::ScreenToWorld(Input::PointerPosition());
    const bool inArea = Utils::IsMouseInArea(*_touchArea);
    if (Input::PointerPressed() && inArea && !GM::Inst().IsFiring() && !Pointer::IsOverInterface()) _pressedAt = finger;
    if (!_pressedAt) return;

    const bool pointing = _launchType == Define::LaunchType::Touch;
    const Vec2 pull = *_pressedAt - finger;
    const bool aims = pointing ? inArea : pull.y > 0 && pull.Length() >= ShortestPull;
    Show(aims);
    if (!aims) return;

    const Vec2 direction = ClampElevation(pointing ? finger - Origin() : pull);
    Preview(direction);
    _cancelMark->SetWorldPosition(*_pressedAt);
    if (_history.empty() || _history.back().direction != direction) _history.push_back({direction, Time::Scaled()});
    if (_history.size() > MostSamples) _history.pop_front();
    if (!Input::PointerReleased()) return;
    // A mouse button lets go where the pointer rests, so the line shown is the shot that was meant.
    GM::Inst().Balls().StartShoot(Input::PointerKind() == Input::PointerDevice::Mouse ? direction : SteadyDirection());
}

/// The finger may also be lifted while the game is not looking.
void Aiming::LateUpdate() {
    if (_pressedAt && !Input::PointerHeld()) Cancel();
}

void Aiming::Cancel() {
    _pressedAt.reset();
    _history.clear();
    Show(false);
}

void Aiming::Show(bool shown) {
    const bool pointing = _launchType == Define::LaunchType::Touch;
    _shootGraphic->SetActive(shown);
    _cancelArea->SetActive(shown && (pointing || !Managers::Data().IsInfinity));
    _cancelMark->SetActive(shown && !pointing && !Managers::Data().IsInfinity);
    if (shown && pointing) MarkBand();
}

/// The ball count follows the launcher along the whole band, so the band's end where it stands goes unmarked.
void Aiming::MarkBand() {
    const Node& count = GM::Inst().Balls().CountText().GetNode();
    const Rect letters = count.WorldTransform().Bounds(count.Get<Text>().TextBounds());
    Node& band = _cancelArea->Child(0);
    for (int i = 0; i < band.ChildCount(); ++i)
        band.Child(i).SetActive(letters.Intersection(band.Child(i).WorldRect()).IsEmpty());
}

/// A finger slips as it is lifted, so a direction that was held steadily until just before wins over the last.
Vec2 Aiming::SteadyDirection() const {
    const auto heldAgo = [this](double seconds) -> std::optional<Vec2> {
        for (const Sample& sample : _history | std::views::reverse)
            if (Time::Scaled() - sample.time > seconds) return sample.direction;
        return std::nullopt;
    };
    const std::optional<Vec2> steady = heldAgo(0.8);
    return steady && steady == heldAgo(0.4) ? *steady : _history.back().direction;
}

Vec2 Aiming::ClampElevation(Vec2 direction) {
    const float lowest = std::tan(static_cast<float>(BoardValue(Define::LaunchMaxAngle_Index)) * DegreesToRadians);
    const float length = direction.Length();
    const Vec2 unit = length > 1e-5f ? direction / length : Vec2{};
    // Below the flattest shot the direction becomes (±1, tan), left as it is: the balls and the preview take its
    // heading, and the saved pending shot keeps it as it was aimed.
    return unit.y > lowest ? Vec2{unit.x, std::min(unit.y, 1.f)} : Vec2{unit.x < 0 ? -1.f : 1.f, lowest};
}

Vec2 Aiming::Preview(Vec2 direction) {
    const bool golden = Managers::Data().IsGoldenAim && _look != BallLook::Invincible;
    _shootGraphic->SetActive(true);
    _line->SetNodeActive(!golden);
    _goldenLine->SetNodeActive(golden);

    std::vector<Vec2>& path = (golden ? _goldenLine : _line)->points;
    path.assign(1, Origin());
    direction = direction.Normalized();
    for (int segments = golden ? BoardValue(Define::GoldenAimLine) : 1; segments > 0; --segments) {
        const std::optional<CastHit> hit = RayCast(path.back(), direction);
        if (!hit) break;
        path.push_back(path.back() + direction * hit->distance);
        if (hit->collider->GetNode().Tag() == "Ground") break;
        direction = Reflect(direction, hit->normal);
    }
    _ballPreview->GetNode().SetWorldPosition(path.back());
    return path.back();
}

void Aiming::PreviewTo(Vec2 end) {
    _shootGraphic->SetActive(true);
    _line->SetNodeActive(true);
    _goldenLine->SetNodeActive(false);
    _line->points = {Origin(), end};
    _ballPreview->GetNode().SetWorldPosition(end);
}

std::optional<CastHit> Aiming::RayCast(Vec2 from, Vec2 direction) const {
    const LayerMask mask =
        _look == BallLook::Invincible ? LayerMask{Layer::Wall} : LayerMask{Layer::Wall, Layer::Block};
    return Physics::Cast(BallLook::Outline(_look, from, Radius()), direction, 10000, mask);
}

float Aiming::Radius() const {
    return _look == BallLook::Invincible ? Define::InvincibleBallSize : GM::Inst().BallHalfRadius;
}

Vec2 Aiming::Origin() const {
    return {GM::Inst().Balls().FirstBallPos().x, GM::Inst().GroundY + Radius()};
}

void Aiming::SetLaunchType(Define::LaunchType type) {
    _launchType = type;
    // The touch style lets go in the band to cancel, so it is solid and marked; the slingshot's is only half seen.
    const bool pointing = type == Define::LaunchType::Touch;
    Node& band = _cancelArea->Child(0);
    band.Get<Image>().SetAlpha(pointing ? 1 : 0.5f);
    for (int i = 0; i < band.ChildCount(); ++i) band.Child(i).SetActive(pointing);
}

void Aiming::SetLook(int look) {
    _look = look;
    _ballPreview->sprite = DataManager::BallImage(look);
}

}  // namespace Orvane
