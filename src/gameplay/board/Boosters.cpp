/*
 * Fires waves of rockets and black holes at the end of a turn. Fire settles how many there are,
 * and FireWave picks the targets one after another and starts each strike as its own task. A
 * shared Doomed list keeps boosters of one wave off blocks that are already as good as gone.
 * FireWave does not await the strikes but waits for a computed time, so the intervals and flight
 * times have to agree with it. Rockets without a target are counted for Retry.
 */
#include "gameplay/board/Boosters.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Wait.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "gameplay/balls/BallManager.h"
#include "gameplay/board/BoardEffects.h"
#include "gameplay/board/BoardValues.h"
#include "gameplay/board/CollectionBuffs.h"
#include "gameplay/board/ElementManager.h"
#include "gameplay/board/GM.h"
#include "gameplay/effects/Particles.h"
#include "gameplay/elements/Block.h"
#include "gameplay/pools/ObjectPooler.h"
#include "gameplay/shell/Managers.h"

namespace Orvane {

using Define::SpecialBlock;

namespace {

constexpr int TurnsPerBlackHole = 3;
constexpr float RocketInterval = 0.3f, RocketFlight = 0.5f, RocketBurst = 0.45f, BlackHoleSeconds = 1;
/// Lets the last booster of a wave finish before the turn goes on.
constexpr float Settle = 0.1f;
/// Rockets that found nothing try again this long after the new rows' wait, while the rows may still be coming down.
constexpr float RetryDelay = 0.1f;
/// The first value of a booster buff.
constexpr int RocketBuff = 2002, BlackHoleBuff = 2003;

/// Blocks that a booster takes only when there is no other.
bool IsLateTarget(const Block* block) {
    const ElementSaveData& data = block->Data;
    // Transparent blocks are late targets only while their Value is 1, and ice only in rows 0 to
    // 2.
    return data.Is(SpecialBlock::Bubble) || data.Is(SpecialBlock::LockKey) ||
           (data.Is(SpecialBlock::Transparent) && data.Value == 1) || (data.Is(SpecialBlock::Ice) && data.PosY < 3);
}

std::vector<Block*> Targets(const std::vector<Block*>& doomed) {
    const auto shares = [](const Block* block) { return block->Data.Is(SpecialBlock::Share); };
    // One doomed share block rules out the others too, so the wave spends nothing more on them.
    const bool sharesDoomed = std::ranges::any_of(doomed, shares);
    std::vector<Block*> targets = GM::Inst().Grid().All<Block>();
    std::erase_if(targets, [&](const Block* block) {
        return !block->isActive || std::ranges::count(doomed, block) || (sharesDoomed && shares(block));
    });
    // Late targets are dropped only if something else remains; otherwise this would empty the
    // list.
    if (!std::ranges::all_of(targets, IsLateTarget)) std::erase_if(targets, IsLateTarget);
    return targets;
}

/// Flies the effect `pool` nose first to just below `target`.
Task<> Fly(std::string pool, Vec2 from, Vec2 target) {
    // The 90 degrees are taken off because the effect points up when unrotated.
    auto& rocket = ObjectPooler::SpawnFromPool<Particle>(pool, from, (target - from).Angle() - 90);
    co_await Tweens::Move(rocket.GetNode(), target - Vec2{0, 8}, RocketFlight).SetEase(Ease::InOutQuart);
    rocket.DestroyOnCollision();
}

/// The burst goes off just before the rocket arrives, so that the rocket seems to fly into it.
Task<> Burst(Vec2 target, bool dead) {
    co_await Delay(RocketBurst);
    ObjectPooler::SpawnFromPool<PoolParticle>(dead ? "FX_Superrocket_Hit" : "FX_Rocket_Hit", target)
        .DestroyOnTime(0.5f, true);
}

Task<> Strike(Handle<Block> block, int damage, float delay) {
    co_await Delay(delay);
    GM::PlaySound("a_booster_rocket");
    // Where the block comes to rest: a rocket that tries again leaves while the new row is still coming down.
    const Vec2 target = GetPosition(block->Data.Anchor(), block->Pos.size() > 1);
    // Decided as the rocket leaves, as the wave decided which blocks it takes.
    const bool dead = block->HP() <= damage;
    // Rockets start at the lower edge of the view, at a random x from -50 to 50. Burst needs 0.45
    // seconds and Fly 0.5, so the flight sets the pace.
    co_await WhenAll(Fly("Rocket", {static_cast<float>(Random::Range(-50, 51)), Camera::View().min.y}, target),
                     Burst(target, dead));
    // The block may have been destroyed during the flight, in which case there is nothing left to
    // damage.
    if (!block->GetNode().IsActive()) co_return;
    block->TrueDamage(damage);
    if (!dead) co_return;
    GM::PlaySound("a_block_explosion");
    ShowItemDestruction(*block);
}

Task<> SuperStrike(Handle<Block> block, Vec2 from, int id) {
    // The target is read once at launch, so the rocket does not follow a block that moves.
    co_await Fly("SuperRocket" + std::to_string(id), from, block->GetNode().WorldPosition());
    if (!block->GetNode().IsActive()) co_return;
    block->Destroy(true, true, true);
    ShowItemDestruction(*block);
}

Task<> Swallow(Handle<Block> block) {
    const bool second = Random::Range(0, 2) == 1;
    ObjectPooler::SpawnFromPool<PoolParticle>(second ? "Blackhole2" : "Blackhole1", block->GetNode().WorldPosition())
        .DestroyOnTime(2, true);
    block->SetAnimTrigger(second ? "Blackhole2" : "Blackhole");
    // The block stays on the board while its animation plays and is destroyed only after that
    // second.
    co_await Delay(BlackHoleSeconds);
    if (!block->GetNode().IsActive()) co_return;
    block->Destroy(false, false, true);
    GM::PlaySound("a_block_explosion");
    ShowItemDestruction(*block);
}

}  // namespace

ORVANE_REGISTER(Boosters)

Task<> Boosters::Fire() {
    // Counted on each turn, also when no booster fires. FireWave sets it back.
    ++_blackholeCount;
    if (const DataManager& data = Managers::Data(); !data.IsInfinity)
        return FireWave(data.Booster[static_cast<int>(Define::BoosterItem::Rocket)],
                        data.Booster[static_cast<int>(Define::BoosterItem::BlackHole)]);

    int rockets = 0, blackHoles = 0;
    for (const auto& buff : GM::Inst().Buffs().All()) {
        // A buff's Value holds the booster's kind at 0 and its chance out of ten thousand at 1.
        // Each buff rolls for itself, so several can add to the same turn.
        if (buff->Type != CollectionBuffType::Booster || !Chance(Random::Source(), buff->Value.at(1))) continue;
        rockets += buff->Value[0] == RocketBuff;
        blackHoles += buff->Value[0] == BlackHoleBuff;
    }
    return FireWave(rockets, blackHoles);
}

Task<> Boosters::Retry() {
    if (_missedRockets == 0) co_return;
    co_await Delay(RetryDelay);
    co_await FireWave(_missedRockets, 0);
    // Cleared after the second wave, which counts its own misses, so a rocket gets one more try
    // and no further ones.
    _missedRockets = 0;
}

Task<> Boosters::FireWave(int rockets, int blackHoles) {
    if (rockets + blackHoles == 0) co_return;
    Doomed doomed;
    float seconds = 0;
    // Black holes choose first, so the rockets already avoid the blocks that are about to be
    // swallowed.
    if (_blackholeCount >= TurnsPerBlackHole) {
        _blackholeCount = 0;
        for (int i = 0; i < blackHoles; ++i)
            if (BlackHole(doomed)) seconds = BlackHoleSeconds + Settle;
    }
    _missedRockets = 0;
    for (int i = 0; i < rockets; ++i) {
        if (ShootRocket(doomed, i))
            seconds = std::max(seconds, static_cast<float>(rockets) * RocketInterval + RocketFlight + Settle);
        else
            ++_missedRockets;
    }
    co_await Delay(seconds);
}

bool Boosters::ShootRocket(Doomed& doomed, int number) {
    const std::vector<Block*> targets = Targets(doomed);
    if (targets.empty()) return false;
    Block* weakest = *std::ranges::min_element(targets, {}, &Block::HP);
    const int divisor = BoardValue(Define::RocketDamageDivisor_Index);
    // Integer division: 45 balls with a divisor of 10 deal 4 points. A divisor of 0, or fewer
    // balls than the divisor, still deals 1.
    const int damage = std::max(1, divisor == 0 ? 0 : GM::Inst().Balls().BallCount() / divisor);
    // Only a block that this hit finishes is reserved. A tougher one stays in the list and may
    // draw the next rocket as well.
    if (weakest->HP() <= damage) doomed.push_back(weakest);
    RunTask(Strike(weakest, damage, static_cast<float>(number) * RocketInterval));
    return true;
}

bool Boosters::BlackHole(Doomed& doomed) {
    GM::PlaySound("a_booster_blackhole");
    const std::vector<Block*> targets = Targets(doomed);
    if (targets.empty()) return false;
    // Any target will do, whatever its hit points, as Swallow destroys the block outright.
    doomed.push_back(targets[Random::Range(0, static_cast<int>(targets.size()))]);
    RunTask(Swallow(doomed.back()));
    return true;
}

void Boosters::ShootSuperRocket(Vec2 from, Block& block, int id) {
    // Runs on its own; the caller does not wait for the impact.
    RunTask(SuperStrike(block, from, id));
}

}  // namespace Orvane
