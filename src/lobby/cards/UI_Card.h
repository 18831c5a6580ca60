#pragma once

#include <span>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "services/items/ItemData.h"

namespace Orvane {
class Animator;
class Button;
class Image;
}  // namespace Orvane

namespace Orvane::UI {

class ItemIconView;

/// One card. It has no grade until it is turned.
class UI_Card : public Component {
public:
    Handle<Button> cardBtn;

    bool IsOpen() const { return _isOpen; }
    /// Face down and still.
    void ResetCard();
    /// Starts or stops the sway of a card that waits to be turned.
    void TweenAnimation(bool play);
    /// Dresses the face: a star for each grade from the lowest, and the grade's reward.
    void SetImage(std::span<const ItemData> items, Color color, int grade);
    void Flip();
    void ShowGold();
    void ShowMatch();

    void Describe(Fields& fields) override;

private:
    Handle<Animator> _flipAni;
    Handle<Node> _objGoldEffect, _objMatchEffect;
    std::vector<Handle<Image>> _stars;
    std::vector<Handle<ItemIconView>> _item;
    bool _isOpen = false;
};

/// A group of cards round the fifth: the game's grid, or a deck to look at.
class UI_CardPosition : public Component {
public:
    std::vector<Handle<UI_Card>> cards;

    /// Gathers the cards in the centre, face down, and sends them to their places in a random order.
    Task<> Deal();
    void EndGame();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    bool _isGame = true;
    std::vector<Vec2> _originalPositions;
};

}  // namespace Orvane::UI
