#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace Orvane {

/// The ways in which a game ends, or is saved from ending. Reached as `GM::Inst().End()`.
class GameEnd : public Component {
public:
    /// A block has reached the ground. Further calls do nothing until the game has been continued.
    void GameOver();
    /// The stage is won: after a second, pays out, reports the result and leaves for the lobby.
    void GameClear();
    /// The game is won, or lost and not yet played on: a continue counts until it has cleared its rows and saved the
    /// run, so that a run cannot be left with the continue paid and the lost board kept.
    bool IsDecided() const;
    /// Offers to give a stage up; true when the player plays on.
    Task<bool> SendResultGameStop();
    /// Resumes a lost game.
    Task<> Continue();

    static void Restart(bool infinity);
    static void GoHome();
    /// One of the three numbers after 4 × `index`, drawn evenly: a description of an endless continue offer's tier.
    static int GetRandomNumber(int index);

private:
    void OnCreate() override;

    Task<> Lose();
    Task<> LoseStage();
    Task<> GuardianAngel();
    Task<> LoseRun();
    void ShowFreeContinue(bool last);
    Task<> Win();

    bool _isWon = false;
    bool _isContinuing = false;
    bool _isGivingUp = false;  ///< The board runs on behind the offer, and a win or a loss waits for its answer.
    int _bestAtStart = 0;      ///< The best score before this run began to raise it.
};

}  // namespace Orvane
