#pragma once

#include "engine/scene/Template.h"
#include "gameplay/items/ActiveItem.h"

namespace Orvane {

/// Puts a pad beside the launch point, or takes it away again. It is spent only by a volley.
class BouncePad : public ActiveItem {
public:
    BouncePad() : ActiveItem(Define::ActionItem::BouncePad) {}

private:
    void Use() override;
    bool IsSwitchedOn() const override;
};

/// Drills through the most dangerous column.
class VerticalEraser : public ActiveItem {
public:
    VerticalEraser() : ActiveItem(Define::ActionItem::VerticalEraser) {}
    void Describe(Fields& fields) override;

private:
    void Use() override;
    Task<> Drill(int column);

    Template _drill;
};

/// Lasers the lowest row that holds a block.
class HorizontalEraser : public ActiveItem {
public:
    HorizontalEraser() : ActiveItem(Define::ActionItem::HorizontalEraser) {}

private:
    void Use() override;
};

/// Arms the invincible ball, or brings the others back. It is spent only by its flight.
class InvincibleBall : public ActiveItem {
public:
    InvincibleBall() : ActiveItem(Define::ActionItem::InvincibleBall) {}

private:
    void Use() override;
    bool IsSwitchedOn() const override;
    void SetCountText() override;
};

/// Sends a rocket at each of the three weakest blocks. It has no item of its own yet and draws on the first, so the
/// shipped bar has no slot for it.
class SuperRocket : public ActiveItem {
public:
    SuperRocket() : ActiveItem(Define::ActionItem{}) {}

private:
    void Use() override;
};

}  // namespace Orvane
