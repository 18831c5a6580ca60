/*
 * Drives single cards and the groups they lie in. A card holds little more than whether it is
 * open; its grade and rewards are handed to it through SetImage just before Flip. A group
 * remembers where its cards were laid out, and then either deals them from the centre for a game
 * or, when it isn't the game's grid, shows a loose pile each time it is enabled. Deal may be run
 * again for a new game, as it resets the cards first.
 */
#include "lobby/cards/UI_Card.h"

#include "engine/core/Random.h"
#include "engine/core/Wait.h"
#include "engine/render/Image.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "widgets/items/ItemIconController.h"

namespace Orvane::UI {
namespace {

constexpr int Centre = 4;
constexpr float DealSeconds = 0.2f, DealInterval = 0.1f;
constexpr float DeckScatter = 30, DeckTilt = 15;

}  // namespace

ORVANE_COMPONENT(UI_Card, Component, cardBtn, _flipAni, _objGoldEffect, _objMatchEffect, _stars, _item)
ORVANE_COMPONENT(UI_CardPosition, Component, cards, _isGame)

void UI_Card::ResetCard() {
    _isOpen = false;
    _flipAni->Stop();
    _objGoldEffect->SetActive(false);
    _objMatchEffect->SetActive(false);
}

void UI_Card::TweenAnimation(bool play) {
    // A turned card keeps its flip animation, so EndGame stills just the unturned ones.
    if (_isOpen) return;
    play ? _flipAni->Play("Idle") : _flipAni->Stop();
}

void UI_Card::SetImage(std::span<const ItemData> items, Color color, int grade) {
    for (int i = 0; i < std::ssize(_stars); ++i) {
        _stars[i]->color = color;
        // Grade 0 lights one star, grade 2 three.
        _stars[i]->SetNodeActive(i <= grade);
    }
    const auto icon = ControllerFactory::Create<ItemIconController>();
    for (std::size_t i = 0; i < _item.size(); ++i) {
        // Slots without an item are hidden, and items beyond the last slot are not shown.
        _item[i]->SetNodeActive(i < items.size());
        if (i >= items.size()) continue;
        icon->Initialize(*_item[i]);
        icon->SetItem(items[i]);
    }
}

void UI_Card::Flip() {
    _isOpen = true;
    _flipAni->Play("Card_flip");
}

void UI_Card::ShowGold() {
    _objGoldEffect->SetActive(true);
}

void UI_Card::ShowMatch() {
    _objMatchEffect->SetActive(true);
}

void UI_CardPosition::OnCreate() {
    // Taken before Deal or OnEnable moves a card; both rely on these places.
    for (const auto& card : cards) _originalPositions.push_back(card->GetNode().LocalPosition());
}

void UI_CardPosition::OnEnable() {
    if (_isGame) return;
    for (int i = 0; i < std::ssize(cards); ++i) {
        Node& holder = cards[i]->GetNode();
        // The pile is the first five cards. The fifth stays in its place, while the four before it
        // are scattered round it by up to 30 units and tilted by up to 15 degrees.
        holder.SetActive(i <= Centre);
        if (i >= Centre) continue;
        holder.SetLocalPosition(_originalPositions[Centre] + Vec2{Random::Range(-DeckScatter, DeckScatter),
                                                                  Random::Range(-DeckScatter, DeckScatter)});
        holder.SetRotation(Random::Range(-DeckTilt, DeckTilt));
    }
}

Task<> UI_CardPosition::Deal() {
    std::vector<int> order;
    for (int i = 0; i < std::ssize(cards); ++i) {
        cards[i]->ResetCard();
        // A move left over from an earlier deal would pull the card away from the centre again.
        Tweens::Kill(cards[i]->GetNode());
        cards[i]->GetNode().SetLocalPosition(_originalPositions[Centre]);
        if (i != Centre) order.push_back(i);
    }
    Random::Source().Shuffle(order);
    for (const int i : order) {
        cards[i]->GetNode().SetAsLastSibling();
        Tweens::MoveLocal(cards[i]->GetNode(), _originalPositions[i], DealSeconds).SetEase(Ease::InOutQuad);
        // Half the time of a flight, so two cards are in the air at once.
        co_await Delay(DealInterval);
    }
    for (const auto& card : cards) card->TweenAnimation(true);
}

void UI_CardPosition::EndGame() {
    for (const auto& card : cards) card->TweenAnimation(false);
}

}  // namespace Orvane::UI
