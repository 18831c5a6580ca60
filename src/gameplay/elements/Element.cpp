/*
 * Keeps an element's cells and its node in step. SetMovePos changes the cells at once, then
 * BlockMoveDown lets the node follow after a pause and ends in Arrive, which settles what the new
 * row means. _moves counts the glides under way, and the board's IsBlockMoving is derived from the
 * counts of its elements.
 */
#include "gameplay/elements/Element.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Wait.h"
#include "engine/physics/Collider.h"
#include "gameplay/board/BoardValues.h"
#include "gameplay/board/ElementManager.h"
#include "gameplay/board/GM.h"
#include "gameplay/board/GameEnd.h"

namespace Orvane {
namespace {

struct ElementCounter {
    int last = 0;
};

}  // namespace

void Element::OnCreate() {
    _coll = GetNode().FindInChildren<Collider>();
    Index = ++Global<ElementCounter>().last;
}

void Element::OnEnable() {
    IsUse = false;
    _moves = 0;
    _coll->SetEnabled(true);
    // It may have left the board while it was hidden.
    for (const auto& child : GetNode().ChildView()) child->SetActive(true);
}

void Element::SetSaveData(Define::BlockType type, int id, int value) {
    // Replaces the whole record, so it has to come before SetPos and SetHp, whose entries it would
    // wipe.
    Data = {.BlockType = type, .Id = id, .Value = value};
}

void Element::SetPos(Cell cell) {
    Pos.assign(1, cell);
    Data.PosX = cell.x;
    Data.PosY = cell.y;
    isActive = true;
    Destroied = false;
}

void Element::Destroy(bool, bool, bool) {
    SetNodeActive(false);
    GM& gm = GM::Inst();
    gm.Grid().DestroyElement(*this);
    // If it was the last one under way, no arrival is left to say that the board rests.
    if (std::exchange(_moves, 0) > 0 && std::ranges::none_of(gm.Grid().lElement(), &Element::_moves))
        gm.IsBlockMoving = false;
}

void Element::MoveUP(int count) {
    // Reaching the game over row switched the collider off, so a lift has to bring it back.
    _coll->SetEnabled(isActive);
    SetMovePos(-count);
}

void Element::SetActive(bool active) {
    // Without a change nothing runs, so "Spawn" is not triggered again on an element already
    // shown.
    if (std::exchange(isActive, active) == active) return;
    _coll->SetEnabled(active);
    for (Node* child : GetNode().Children()) child->SetActive(active);
    if (active) SetAnimTrigger("Spawn");
    SetActiveEvent(active);
}

void Element::SetMovePos(int count) {
    for (Cell& cell : Pos) cell.y += count;
    Data.PosY = Pos.front().y;
    // An item that waited below the floor glides back in with the board.
    if (IsHelp() && isActive && Data.PosY < Define::GameOverRow) ShowBody(true);
    StartRoutine(BlockMoveDown(count));
    if (Data.PosY >= Define::GameOverRow) {
        _coll->SetEnabled(false);
        if (!IsHelp()) GM::Inst().End().GameOver();
    } else if (Data.PosY == 1 && count > 0) {
        // Arrive hides what ends in row 0 or above; coming down into row 1, it reappears before
        // the glide starts.
        SetActive(true);
    }
}

Task<> Element::BlockMoveDown(int count) {
    ++_moves;
    co_await Delay(Define::RowDelay);
    const float rows = static_cast<float>(count);
    const float step = static_cast<float>(BoardValue(Define::BlockSpeed)) / 1000 * std::abs(rows);
    // The step grows with the number of rows, so three rows take as long as one. Strides are added
    // to the current position, so overlapping glides of one element sum up.
    for (Vec2 left{0, -Define::BlockSize * rows}; left != Vec2{};) {
        const Vec2 stride = MoveTowards({}, left, step);
        GetNode().SetWorldPosition(Position() + stride);
        left -= stride;
        co_await NextFrame();
    }
    Arrive();
}

void Element::Arrive() {
    // Rounding must not open seams between neighbours.
    if (--_moves == 0) GetNode().SetWorldPosition(GetPosition(Data.Anchor(), Pos.size() > 1));
    MoveEndEvent();
    GM& gm = GM::Inst();
    // Has to follow the decrement above, or this element would still count as moving.
    gm.IsBlockMoving = std::ranges::any_of(gm.Grid().lElement(), &Element::_moves);
    if (Destroied || (IsHelp() && Data.PosY >= Define::GameOverRow && !gm.CanUseEngel))
        Destroy(false, true, true);
    else if (Data.PosY <= 0)
        SetActive(false);
    else if (IsHelp() && Data.PosY >= Define::GameOverRow)
        ShowBody(false);  // kept for the angel's lift, but not drawn below the floor
}

void Element::ShowBody(bool show) {
    for (Node* child : GetNode().Children()) child->SetActive(show);
}

}  // namespace Orvane
