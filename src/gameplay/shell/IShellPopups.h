#pragma once

#include <functional>
#include <vector>

#include "engine/core/Task.h"
#include "services/items/ItemData.h"

namespace Orvane {

/// The popups that the game shell and the board's bars open. Each task ends when its popup has closed.
class IShellPopups {
public:
    virtual ~IShellPopups() = default;

    /// "System_Exit_Title", "System_Exit"; true only for "System_Exit_Yes", the other button being "System_Exit_No".
    virtual Task<bool> ConfirmExit() = 0;
    /// "Popup_Reload_Tttle", "Popup_Reload_Desc": no saved record was found. True only for "Popup_Reload_Btn_NewStart";
    /// "Popup_Reload_Btn_Research", the back key and the background all mean another search.
    virtual Task<bool> ConfirmNewStart() = 0;

    /// Tells the player that progress of the previous version has been found.
    virtual Task<> ShowLostData() = 0;
    /// Offers two saved runs by their lines; true for the old one.
    virtual Task<bool> ChooseOldRun(int oldLine, int currentLine) = 0;
    /// Starts the reward popup for items that are about to be granted: it judges what the player holds before.
    virtual void ShowRestoredItems(std::vector<ItemData> items) = 0;

    /// The pause popup, whose give-up button runs `giveUp`. Answers the popup's result: false when the player
    /// continues.
    virtual Task<bool> ShowPause(std::function<Task<bool>()> giveUp) = 0;
    /// Offers the shop product of an active item.
    virtual Task<> OfferItem(int productId) = 0;
    /// The same popup with an OK button in place of the price.
    virtual Task<> DescribeItem(int productId) = 0;
};

}  // namespace Orvane
