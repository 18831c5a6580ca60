/*
 * Carries out the board events that reach past one element: locks and keys, split and shared
 * blocks, help items, lasers, bombs and coins. The methods pick their elements from GM's grid and
 * act on them at once or through a task that waits for an effect. Because blocks can vanish during
 * such a wait or through one another, the helpers test that a block's node is still active before
 * they touch it.
 */
#include "gameplay/board/BoardEffects.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/core/Wait.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tweens.h"
#include "gameplay/board/BoardValues.h"
#include "gameplay/board/ElementManager.h"
#include "gameplay/board/EndlessRun.h"
#include "gameplay/board/GM.h"
#include "gameplay/effects/Particles.h"
#include "gameplay/elements/Blocks.h"
#include "gameplay/pools/ObjectPooler.h"
#include "platform/Preferences.h"
#include "services/items/ItemModel.h"

namespace Orvane {

using Define::PosAxis;

namespace {

constexpr int DoubleCoinBall = 55;

ElementManager& Grid() {
    return GM::Inst().Grid();
}

template <class Test>
std::vector<Block*> BlocksWithACell(Test test) {
    // A block may cover several cells. It is kept when at least one of them passes the test, and
    // it appears once however many do.
    std::vector<Block*> blocks = Grid().All<Block>();
    std::erase_if(blocks, [&](const Block* block) { return std::ranges::none_of(block->Pos, test); });
    return blocks;
}

std::vector<Block*> BlocksOn(PosAxis axis, int id) {
    return BlocksWithACell([=](Cell cell) { return cell.Along(axis) == id; });
}

/// One block may take others with it, so each is looked at again when its turn comes.
void DamageAll(const std::vector<Block*>& blocks, int damage) {
    for (Block* block : blocks)
        if (block->GetNode().IsActive()) block->Damage(damage, {}, nullptr);
}

float BeamRotation(PosAxis axis) {
    return axis == PosAxis::X ? 90 : 0;
}

// Draws evenly among the empty cells. `except` is left out even if the grid already counts it as
// empty, so a block does not land where it came from. Gives nullopt when nothing else is free.
std::optional<Cell> DrawFreeCell(Cell except) {
    std::vector<Cell> cells = Grid().SerchEmptyPos();
    std::erase(cells, except);
    if (cells.empty()) return std::nullopt;
    return cells[Random::Range(0, static_cast<int>(cells.size()))];
}

Task<> Erase(std::vector<Block*> blocks) {
    co_await Delay(0.45f);
    for (Block* block : blocks) {
        // The list was made before the wait, so blocks that went in the meantime are passed over.
        if (!block->GetNode().IsActive()) continue;
        block->Destroy(false, true, true);
        ShowItemDestruction(*block);
    }
    GM::PlaySound("a_block_explosion");
}

Task<> Reappear(Handle<MoveBlock> block, float delay) {
    co_await Delay(delay);
    // The anchor is read after the delay; CheckCanMove has already set it to the new cell.
    block->GetNode().SetWorldPosition(GetPosition(block->Data.Anchor()));
    block->MoveEndAni();
}

Task<> FlyCoin(Vec2 from, Handle<Animator> counter, int value) {
    Node& coin = ObjectPooler::SpawnFromPool<PoolParticle>("FX_CoinItem", from).GetNode();
    co_await Tweens::Move(coin, counter->GetNode().WorldPosition(), 0.5f).SetEase(Ease::InOutQuart);
    coin.SetActive(false);
    // The coins are credited on arrival, half a second after GetCoin has returned their value.
    ItemModelFactory::CreateOrGet(EItem::Coin_Free)->Add(value);
    // The turn may have been saved while the coin was on its way.
    Prefs::SetInt("SaveItemTurn", 1);
    counter->Play("FX_Coinindicator_Ani_get");
    GM::PlaySound("a_get_coin");
}

}  // namespace

ORVANE_COMPONENT(BoardEffects, Component, _coinIndicator)

void ShowItemDestruction(const Block& block) {
    ObjectPooler::SpawnFromPool<FX_Tile_Destroyed>("FX_Tile_Destroyed_Item", block.GetNode().WorldPosition())
        .Init(1, block.GetColor(), false);
}

void BoardEffects::Unlock(int index) {
    for (LockBlock* lock : Grid().All<LockBlock>()) {
        if (lock->Index != index) continue;
        lock->SetInvincible(false);
        auto& effect = ObjectPooler::SpawnFromPool<PoolParticle>("FX_UnLock", lock->GetNode().WorldPosition());
        // As a child of the lock the effect follows it if the lock moves.
        effect.GetNode().SetParent(&lock->GetNode(), true);
        effect.DestroyOnTime(0.5f, true);
    }
}

void BoardEffects::Unkey(int index) {
    // Stops at the first key with this number.
    for (KeyBlock* key : Grid().All<KeyBlock>())
        if (key->LockNum == index) return key->Unkey();
}

void BoardEffects::SpawnDividedBlock(int hp, Cell from) {
    GM::PlaySound("a_block_split");
    std::vector<Cell> cells;
    const Block* half = nullptr;
    for (int i = 0; i < 2; ++i) {
        // Each half draws its own cell, so with a single free cell one half appears and the block
        // count drops by one.
        const std::optional<Cell> cell = DrawFreeCell(from);
        if (!cell) {
            --GM::Inst().BlockCount;  // The stage had counted on this half.
            continue;
        }
        auto& block = static_cast<Block&>(*Grid().Spawn({.PosX = cell->x, .PosY = cell->y, .Hp = hp}));
        // The colour is scaled to both halves together: a half with 10 hit points is coloured as
        // 10 out of 20.
        block.SetColorMaxHp(2 * hp);
        cells.push_back(*cell);
        half = &block;
    }
    // The block is seen to fly apart only when both halves have somewhere to go.
    if (cells.size() < 2) return;
    for (const Cell cell : cells) {
        auto& trail = ObjectPooler::SpawnFromPool<PoolParticle>("FX_Block_Split", GetPosition(from));
        trail.SetColor(half->GetColor());
        trail.DestroyOnTime(0.5f, true);
        Tweens::Move(trail.GetNode(), GetPosition(cell), 0.3f);
    }
}

bool BoardEffects::CheckCanMove(MoveBlock& block, float duration) {
    const std::optional<Cell> cell = DrawFreeCell(block.Data.Anchor());
    if (!cell) return false;
    // The block takes its new cell now, while its node stays behind until Reappear moves it. Other
    // code therefore finds the block at the new cell during the delay.
    block.SetPos(*cell);
    block.StartRoutine(Reappear(block, duration));
    return true;
}

void BoardEffects::RenewalShareBlock(bool isChangeMax, bool item) {
    for (ShareBlock* block : Grid().All<ShareBlock>()) block->Renewal(isChangeMax, item);
    Prefs::SetInt("ShareHeal", 0);
}

void BoardEffects::DestroyShareBlock(bool item) {
    for (ShareBlock* block : Grid().All<ShareBlock>()) block->DestroyThis(item);
}

void BoardEffects::DestroyPrisonBlock() {
    // Play is stopped here and not resumed in this method.
    GM::Inst().CanPlay = false;
    for (PrisonBlock* prison : Grid().All<PrisonBlock>()) prison->AllDestroy();
}

void BoardEffects::DestroyUsedItem() {
    // When the game is over but the angel can still be used, unused items low on the board are
    // left unmarked.
    const bool angelComes = GM::Inst().IsGameOver && GM::Inst().CanUseEngel;
    for (Element* element : Grid().Elements()) {
        if (element->Data.BlockType != Define::BlockType::Help) continue;
        if (element->IsUse)
            element->Destroy(true, true, false);
        else if (element->Data.PosY >= Define::WarningRow && !angelComes)
            element->Destroied = true;
    }
}

void BoardEffects::LaserItem(PosAxis axis, int id) {
    GM::PlaySound("a_useitem_3_laser");
    // Only one coordinate of this cell is used: x for a column, y for a row. The other is 0, which
    // centres the beam on the board.
    const Vec2 cell = GetPosition({id, id});
    const Vec2 centre = axis == PosAxis::X ? Vec2{cell.x, 0} : Vec2{0, cell.y};
    ObjectPooler::SpawnFromPool<PoolParticle>("FX_Laser_Item", centre, BeamRotation(axis)).DestroyOnTime(1, true);
    // The blocks are chosen now but destroyed 0.45 seconds later in Erase, so blocks that enter
    // the line in between are spared.
    RunTask(Erase(BlocksOn(axis, id)));
}

void BoardEffects::LaserHelpItem(PosAxis axis, int id, Vec2 position) {
    GM::PlaySound("a_hit_laser");
    DamageAll(BlocksOn(axis, id), 1);
    ObjectPooler::SpawnFromPool<Particle>("FX_Laser_Field", position, BeamRotation(axis)).PlayAnimation();
}

void BoardEffects::BoomItem(Cell centre, int range, int damage) {
    GM::PlaySound("a_useitem_3_laser");
    // Distance is counted per axis, so the area is a square: range 1 covers 3 x 3 cells. A large
    // block with several cells inside is still damaged once.
    const auto inReach = [=](Cell cell) {
        return std::abs(cell.x - centre.x) <= range && std::abs(cell.y - centre.y) <= range;
    };
    DamageAll(BlocksWithACell(inReach), damage);
}

int BoardEffects::GetCoin(const Element& element, int ballId) {
    // With a table value of 5 and a boost of 2, ball 55 makes the coin worth 20, and another ball
    // 10.
    const int value = (ballId == DoubleCoinBall ? 2 : 1) * BoardValue(Define::InfinityModeCoinValue) * GM::Inst().Boost;
    RunTask(FlyCoin(element.GetNode().WorldPosition(), _coinIndicator, value));
    return value;
}

Task<> BoardEffects::RemoveBottomThreeBlocks() {
    GM& gm = GM::Inst();
    gm.CanPlay = false;
    for (int row = Define::GameOverRow; row > Define::GameOverRow - 3; --row) {
        LaserItem(PosAxis::Y, row);
        // Half a second outlasts the 0.45 seconds that Erase waits, so each row is gone before the
        // next laser, and the last one before CheckAllClear looks at the board.
        co_await Delay(0.5f);
    }
    if (!gm.CheckAllClear()) gm.TurnEndEvent();
    // Saved last, so that the run is stored after the rows are gone and the turn has been closed.
    gm.Run().Save();
}

}  // namespace Orvane
