/*
 * When a move ends it picks the nearest block that may be eaten, pulls it onto its own position in
 * a 0.3 second tween and adds that block's points to its own. The wait before its first meal is
 * set along with its points and counted down once per move end. The drain runs as a task, so the
 * turn flag is set while the tween is still going.
 */
#include "gameplay/elements/blocks/DrainBlock.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tweens.h"
#include "gameplay/board/ElementManager.h"
#include "gameplay/board/GM.h"
#include "gameplay/effects/Particles.h"

namespace Orvane {

ORVANE_COMPONENT(DrainBlock, Block, _aniDrain, _objParticle)

void DrainBlock::SetHp(int hp, int maxHp) {
    Block::SetHp(hp, maxHp);
    _firstEat = MovesBeforeActing(maxHp);
}

void DrainBlock::MoveEndEvent() {
    if (_firstEat > 0) --_firstEat;
    if (GM::Inst().IsGameOver) return;
    if (_firstEat == 0 && Data.PosY > 0 && !IsDestroyed())
        if (Block* meal = ChooseMeal()) RunTask(Drain(meal));
    Data.Value = 1;
}

Block* DrainBlock::ChooseMeal() const {
    std::vector<Block*> meals = GM::Inst().Grid().All<Block>();
    std::erase_if(meals, [&](const Block* block) {
        const bool awaitsItsTurn = block->Data.Is(Define::SpecialBlock::Drain) && block->Data.Value == 0;
        return block->IsDestroyed() || awaitsItsTurn || block->Data.Anchor() == Data.Anchor();
    });
    // Distance is the larger of the two axis gaps, so a diagonal step costs no more than a
    // straight one: two columns and one row away counts as 2. Equal distances go to the lower Id.
    const auto nearest = std::ranges::min_element(meals, {}, [&](const Block* block) {
        const ElementSaveData& other = block->Data;
        return std::pair(std::max(std::abs(other.PosX - Data.PosX), std::abs(other.PosY - Data.PosY)), other.Id);
    });
    return nearest == meals.end() ? nullptr : *nearest;
}

Task<> DrainBlock::Drain(Handle<Block> meal) {
    constexpr float Seconds = 0.3f;
    _objParticle->SetColor(meal->GetColor());
    _objParticle->Play();
    _aniDrain->SetTrigger("Drain");
    GM::PlaySound("a_block_drain");

    const int points = meal->HP();
    meal->SetDrain(true);
    Node& node = meal->GetNode();
    Tweens::Move(node, Position(), Seconds).SetEase(Ease::InCirc);
    Tweens::Rotate(node, Random::Range(0, 2) == 0 ? 90 : -90, Seconds).SetEase(Ease::InCirc);
    co_await Tweens::Scale(node, 0.5f, Seconds).SetEase(Ease::InCirc);

    Tweens::Kill(node);
    // The meal can lose points during the tween, so the larger of its points before and after is
    // gained.
    if (GetNode().IsActive()) ChangeHp(HP() + std::max(points, meal->HP()));
    meal->SetDrain(false);
}

}  // namespace Orvane
