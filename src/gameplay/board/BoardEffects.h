#pragma once

#include <vector>

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "gameplay/Define.h"

namespace Orvane {

class Animator;
class Block;
class Element;
class MoveBlock;

/// What happens on the board beyond a single element. Reached as `GM::Inst().Effects()`.
class BoardEffects : public Component {
public:
    /// A key broke: opens the lock whose Index is `index`.
    void Unlock(int index);
    /// That lock broke: releases its key.
    void Unkey(int index);
    /// Scatters the two halves of the split block that broke at `from`.
    void SpawnDividedBlock(int hp, Cell from);
    /// Gives `block` a free cell at once and puts it there after `duration`; false when there is none.
    bool CheckCanMove(MoveBlock& block, float duration);
    void RenewalShareBlock(bool isChangeMax, bool item);
    void DestroyShareBlock(bool item);
    void DestroyPrisonBlock();
    /// The end of a turn: used help items go, and those about to reach the ground are marked to go.
    void DestroyUsedItem();

    /// Destroys every block of a column or row, whatever its hit points.
    void LaserItem(Define::PosAxis axis, int id);
    /// One point of damage along a column or row, with a beam through `position`.
    void LaserHelpItem(Define::PosAxis axis, int id, Vec2 position);
    /// Damages the square that reaches `range` cells from `centre`.
    void BoomItem(Cell centre, int range, int damage);
    /// Sends the coin of `element` to the counter and answers what it is worth.
    int GetCoin(const Element& element, int ballId);
    /// The reward of a continue: erases the three lowest rows and lets play go on.
    Task<> RemoveBottomThreeBlocks();

    void Describe(Fields& fields) override;

private:
    Handle<Animator> _coinIndicator;
};

/// The burst of a block that an item or a booster has taken.
void ShowItemDestruction(const Block& block);

}  // namespace Orvane
