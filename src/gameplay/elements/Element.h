#pragma once

#include <string_view>
#include <vector>

#include "gameplay/board/SaveData.h"
#include "gameplay/pools/ObjectPooler.h"

namespace Orvane {

class Collider;

/// Whatever stands in a cell of the board: a block or a help item. It keeps its cells and its saved form, and moves
/// with the rows. Elements come from the pools, so a kind resets itself in OnEnable, SetPos or SetHp.
class Element : public Pooled {
public:
    ElementSaveData Data;
    std::vector<Cell> Pos;   ///< Every cell that it covers, its anchor first.
    int Index = 0;           ///< Unique to the object, from 1, and the same through all its uses.
    bool IsUse = false;      ///< Used up: an item that has been touched, a block without points.
    bool isActive = false;   ///< Shown; false while it has been lifted above the board.
    bool Destroied = false;  ///< To be destroyed at the end of its next move.

    void SetSaveData(Define::BlockType type, int id, int value);
    /// Gives it its cells. The node stays where it is.
    virtual void SetPos(Cell cell);
    /// Takes it off the board. A block may break with a `sound` and with effects (`fx`); one taken by an `item` adds
    /// nothing to the combo.
    virtual void Destroy(bool sound, bool fx, bool item);

    virtual void MoveDown() { SetMovePos(1); }
    void MoveUP(int count);
    /// Shows or hides it. Every direct child is switched, so parts that come and go sit one level deeper.
    void SetActive(bool active);
    virtual void SetAnimTrigger(std::string_view /*trigger*/) {}

protected:
    void OnCreate() override;
    void OnEnable() override;
    virtual void SetActiveEvent(bool /*active*/) {}
    virtual void MoveEndEvent() {}

    /// Takes the cells `count` rows down at once, and glides there after a pause.
    void SetMovePos(int count);
    Collider& Coll() const { return *_coll; }
    Vec2 Position() const { return GetNode().WorldPosition(); }

private:
    Task<> BlockMoveDown(int count);
    void Arrive();
    /// Draws its parts or not, without taking it off the board.
    void ShowBody(bool show);
    bool IsHelp() const { return Data.BlockType == Define::BlockType::Help; }

    Handle<Collider> _coll;
    int _moves = 0;  ///< Under way; rows that enter in a batch overlap.
};

}  // namespace Orvane
