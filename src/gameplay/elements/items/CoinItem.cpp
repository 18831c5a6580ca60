/*
 * Placing it shows the coin; the first touch swaps the coin for a label with the amount paid. It
 * does not destroy itself, so the label can stay visible.
 */
#include <string>

#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "gameplay/balls/Ball.h"
#include "gameplay/board/BoardEffects.h"
#include "gameplay/board/GM.h"
#include "gameplay/elements/Item.h"
#include "platform/Preferences.h"

namespace Orvane {

/// Pays coins, once, and shows how many until the turn ends.
class CoinItem : public Item {
public:
    void SetPos(Cell cell) override {
        Item::SetPos(cell);
        ShowTaken(false);
    }

    void Use(Ball* ball) override {
        // Later touches stop here, before any payment.
        if (std::exchange(IsUse, true)) return;
        ShowTaken(true);
        GM::PlaySound("a_hit_coin");
        // GetCoin both pays and returns the amount for the label. A use without a ball passes 1 as
        // the ball's id.
        _amount->SetText("+" + std::to_string(GM::Inst().Effects().GetCoin(*this, ball ? ball->BallId() : 1)));
        Prefs::SetInt("SaveItemTurn", 1);
    }

    void Describe(Fields& fields) override;

private:
    void ShowTaken(bool taken) {
        _coin->SetActive(!taken);
        _amount->SetNodeActive(taken);
    }

    Handle<Node> _coin;
    Handle<Text> _amount;
};

ORVANE_COMPONENT(CoinItem, Item, _coin, _amount)

}  // namespace Orvane
