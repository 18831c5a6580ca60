#pragma once

#include <vector>

#include "services/items/ItemData.h"
#include "services/screens/PopupController.h"

namespace Orvane::UI {

/// The base of the popups that lead into a stage. It answers true only when the game can be paid for.
class PlayPopupController : public PopupController {
public:
    void OnClickOkay() override;

    /// The boosts chosen for the coming game.
    virtual std::vector<ItemData> GetActiveBoostItemList() const { return {}; }
    /// The popup's last work before the game loads.
    virtual void PreProcessOnLoadScene() {}

    /// Awaits the answer. On true the chosen boosts have been made the active ones and spent, and the caller starts
    /// the game.
    static Task<bool> AwaitPlay(std::shared_ptr<PlayPopupController> popup);

protected:
    /// The moment that the player's choice counts, as the popup closes for a game. What a boost costs is settled here,
    /// so that a buff which runs out while the popup closes changes nothing.
    virtual void ConfirmChoice() {}

private:
    Task<> ConfirmWhenPayable();
};

namespace PlayPopupProvider {
/// Opens this game's play-entry popup.
std::shared_ptr<PlayPopupController> CreatePlayPopup();
}  // namespace PlayPopupProvider

}  // namespace Orvane::UI
