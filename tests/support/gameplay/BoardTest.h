#pragma once

#include <optional>
#include <vector>

#include "gameplay/board/BoardValues.h"
#include "gameplay/board/ElementManager.h"
#include "gameplay/board/GM.h"
#include "gameplay/board/IBoardPopups.h"
#include "gameplay/shell/Managers.h"
#include "support/services/PlayerTest.h"

namespace Orvane {

/// A test in the real game scene, played by someone who has had every lesson.
class BoardTest : public PlayerTest {
protected:
    /// Answers the endless mode's popups at once, and remembers what they showed.
    struct Popups : IBoardPopups {
        bool continues = false;
        /// A continue is paid for with coins, as the popup pays: it leaves saving them to the board.
        bool paysCoins = false;
        std::vector<int> prices;
        std::vector<ContinueOffer> offers;
        std::optional<int> result;
        /// The result popup stays open while this holds.
        bool holdsResult = false;

        Task<bool> OfferEndlessContinue(ContinueOffer offer) override;
        Task<> ShowEndlessResult(int score) override;
    };

    void SetUp() override;
    void OnRestarted() override;

    /// These two end when the player can shoot.
    static void StartStage(int stage);
    static void StartRun(const SaveData& run);
    /// Loads the endless mode with whatever has been saved, and does not wait.
    static void LoadRun();
    /// The record of an element, for a run or for `Grid().Spawn`.
    static ElementSaveData At(BlockInfo kind, Cell cell, int hp = -1, int value = 0);

    /// Fires, at that many degrees from the right.
    static void Shoot(float degrees);
    /// False when the player's turn does not come.
    static bool AwaitTurn();
    /// Shoots, and waits for the next turn or for the stage to be won.
    static bool PlayTurn(float degrees);
    /// Destroys the blocks from that row down, so that the game is never lost.
    static void RescueFromRow(int row);

    Popups popups;

private:
    void BootShell();
};

}  // namespace Orvane
