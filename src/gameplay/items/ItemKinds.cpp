#include "gameplay/items/ItemKinds.h"

#include <map>

#include "engine/core/Random.h"
#include "engine/core/Wait.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "gameplay/balls/BallManager.h"
#include "gameplay/board/BoardEffects.h"
#include "gameplay/board/Boosters.h"
#include "gameplay/board/ElementManager.h"
#include "gameplay/board/GM.h"
#include "gameplay/elements/Block.h"
#include "gameplay/items/ItemTargets.h"
#include "platform/Preferences.h"

namespace Orvane {
namespace {

constexpr float PadDepth = 2.5f;
constexpr float DrillSpeed = 100;
/// Where the drill shows; its body reaches down to the ground from there.
constexpr float DrillStartY = -20;
constexpr float DrillSeconds = 1.5f, LaserSeconds = 0.75f;
constexpr std::size_t Rockets = 3;
constexpr float RocketInterval = 0.2f, RocketSettle = 0.3f;

std::vector<ItemTargets::Target> Targets(bool shownOnly = false) {
    std::vector<ItemTargets::Target> targets;
    for (const Block* block : GM::Inst().Grid().All<Block>()) {
        if (block->isActive || !shownOnly) targets.push_back({block->Pos.front(), block->HP(), block->Pos.size() > 1});
    }
    return targets;
}

/// A lesson keeps its item armed until the volley has been fired.
bool IsBeingTaught(Define::ActionItem kind) {
    constexpr int FirstItemLesson = 2;
    return Prefs::GetInt("itemTutorial") == FirstItemLesson + static_cast<int>(kind);
}

/// The weakest blocks. Share blocks break together, so of several only the last is kept.
std::vector<Block*> RocketTargets() {
    const auto shares = [](const Block* block) { return block->Data.Is(Define::SpecialBlock::Share); };
    std::multimap<int, Block*> byPoints;
    for (Block* block : GM::Inst().Grid().All<Block>()) byPoints.emplace(block->HP(), block);
    std::vector<Block*> targets;
    for (const auto& [points, block] : byPoints) {
        if (targets.size() == Rockets) break;
        if (shares(block)) std::erase_if(targets, shares);
        targets.push_back(block);
    }
    return targets;
}

Task<> FireRockets(Vec2 from, std::vector<Block*> targets) {
    for (Block* target : targets) {
        Scenes::FindComponent<Boosters>()->ShootSuperRocket(from, *target, 1);
        co_await Delay(RocketInterval);
    }
}

}  // namespace

ORVANE_REGISTER(BouncePad)
ORVANE_COMPONENT(VerticalEraser, ActiveItem, _drill)
ORVANE_REGISTER(HorizontalEraser)
ORVANE_REGISTER(InvincibleBall)
ORVANE_REGISTER(SuperRocket)

void BouncePad::Use() {
    GM& gm = GM::Inst();
    if (gm.IsBouncePad) {
        if (IsBeingTaught(Kind())) return;
        gm.OffBouncePad();
    } else {
        const auto x = ItemTargets::BouncePadX(Targets(), gm.Balls().FirstBallPos().x);
        if (!x) return;
        gm.OnBouncePad({*x, gm.GroundY - PadDepth});
    }
    gm.OnUseItem.Raise();
}

bool BouncePad::IsSwitchedOn() const {
    return GM::Inst().IsBouncePad;
}

void VerticalEraser::Use() {
    // The drill starts up on every tap that reaches it, before it looks for a column.
    GM::PlaySound("a_useitem_2_drill");
    if (const auto column = ItemTargets::DrillColumn(Targets(true), Random::Source())) RunTask(Drill(*column));
}

Task<> VerticalEraser::Drill(int column) {
    const Handle<Node> drill = &_drill.Instantiate();
    RigidBody& body = drill->Get<RigidBody>();
    body.SetPosition({GetPosition({column, 0}).x, DrillStartY});
    body.velocity = {0, DrillSpeed};
    co_await SpendAndHoldPlay(DrillSeconds);
    drill->Destroy();
}

void HorizontalEraser::Use() {
    const auto row = ItemTargets::LaserRow(Targets());
    if (!row) return;
    RunTask(SpendAndHoldPlay(LaserSeconds));
    GM::Inst().Effects().LaserItem(Define::PosAxis::Y, *row);
}

void InvincibleBall::Use() {
    GM& gm = GM::Inst();
    if (gm.IsInvincibleBall() && IsBeingTaught(Kind())) return;
    gm.SetInvincibleBall(!gm.IsInvincibleBall());
    // Every slot refreshes, and this one sounds as it does.
    gm.OnUseItem.Raise();
}

bool InvincibleBall::IsSwitchedOn() const {
    return GM::Inst().IsInvincibleBall();
}

void InvincibleBall::SetCountText() {
    // The armed ball hums again whenever the slots are refreshed, as a reminder that it goes with the next volley.
    if (IsSwitchedOn()) GM::PlaySound("a_useitem_4_bigball");
    ActiveItem::SetCountText();
}

void SuperRocket::Use() {
    const std::vector<Block*> targets = RocketTargets();
    if (targets.empty()) return;
    RunTask(SpendAndHoldPlay(RocketSettle + 2 * RocketInterval * static_cast<float>(targets.size())));
    RunTask(FireRockets(GetNode().WorldPosition(), targets));
}

}  // namespace Orvane
