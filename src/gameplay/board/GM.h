#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "gameplay/Define.h"
#include "gameplay/board/Singleton.h"

namespace Orvane {

class BallManager;
class BoardCamera;
class BoardEffects;
class BoardScenery;
class Boosters;
class BottomBar;
class CollectionBuffs;
class DangerWarning;
class DestroyBall;
class ElementManager;
class EndlessRun;
class FiringBar;
class GameEnd;
class TopBar;

/// The game manager: it starts the game, holds the state of the turn and runs the turn loop.
///
/// A turn is aiming, the volley, the boosters and then the new rows. Everything else that the board does lives in
/// the parts that it hands out. Every game scene has its own, reached as `GM::Inst()`.
class GM : public Singleton<GM> {
public:
    // The parts of the board.

    ElementManager& Grid() const;
    BallManager& Balls() const;
    /// Lasers, bombs, coins and whatever else reaches beyond one element.
    BoardEffects& Effects() const;
    /// Game over, continue, clear, giving up and leaving.
    GameEnd& End() const;
    /// The snapshot of an endless run.
    EndlessRun& Run() const;
    DangerWarning& Warning() const;
    CollectionBuffs& Buffs() const;
    BoardCamera& View() const;
    BoardScenery& Scenery() const;
    DestroyBall& InvincibleBall() const;

    // The state of the turn.

    int MaxLine = std::numeric_limits<int>::max();  ///< The last line of a stage.
    int BlockCount = 0;                             ///< Blocks of the stage that are still to be broken.
    int Combo = 0;                                  ///< Blocks broken by this volley; -1 between volleys.
    int GeneratingLine = 0;                         ///< Rows still to come in the running batch.
    int Boost = 1;                                  ///< What a row, and a collected ball, count for.
    int BallId = 1;
    int StartBallCount = 0;  ///< 0 until it is known.
    float BallHalfRadius = Define::BallHalfRadius;
    float GroundY = Define::groundY;
    Vec2 ShootAngle;              ///< The volley that a restored run fires again.
    bool CanPlay = false;         ///< The player may aim and fire.
    bool IsShootable = false;     ///< The last answer of CheckShootable.
    bool IsShootTrigger = false;  ///< A volley has begun and its turn has not ended.
    bool IsBlockMoving = false;
    bool IsGameOver = false;
    bool IsTutorial = false;   ///< A lesson holds the input.
    bool CanUseEngel = false;  ///< The guardian angel can still save this game.
    bool IsBouncePad = false;
    int WaitBoostCount = 0;  ///< Opening extra-ball boosters that are still running.
    int PrisonBallCount = 0;
    int PrisonBallUseCount = 0;
    int WeeklyItem = 0;  ///< Weekly challenge points collected.

    /// The lines that have entered; the score of an endless run.
    int Line() const { return _line; }
    /// Changes the count only: no row enters and nothing is raised.
    void SetLine(int line) { _line = line; }
    int BlocksBroken() const { return _blocksBroken; }
    /// Seconds since the game began, less its pauses.
    float SecondsPlayed() const { return _secondsPlayed; }

    /// After a new line's row has entered and the board has begun to move.
    Signal<> OnLineChanged;
    Signal<> OnTextChanged;
    Signal<> OnBlockCountChanged;
    Signal<> OnAllClear;
    Signal<> OnUseItem;
    /// A kind of block has appeared that the player has not been taught.
    Signal<Define::SpecialBlock> OnTutorialBlock;

    // The turn loop.

    /// Whether everything is at rest.
    bool CheckShootable();
    /// Ends the turn, unless balls are still being launched.
    void MoveComplete();
    /// Gives the play gate back once the balls freed from prisons are home.
    void TurnEndEvent();
    /// Rewards an empty board: the stage is won, or new rows enter.
    void AllClear();
    /// AllClear if the board is empty, and whether it was.
    bool CheckAllClear();
    bool IsEmptyBlock() const;
    /// Opens or closes the play gate, and shows or hides the ball count with it.
    void GameActive(bool active);
    /// Asks whether to quit the application.
    Task<> ExitGame();

    // Services to blocks, balls and items.

    static void PlaySound(std::string_view name);
    /// Whether a hit may sound now; a yes silences the next twentieth of a second.
    bool CanSound();
    bool CanInvincibleSound();
    /// Counts a broken block; one broken by an `item` adds nothing to the combo.
    void DestroyBlock(bool item);
    /// Recalls a volley that has emptied the board.
    void CheckLine();
    void RetrieveBall();
    void SetFiring(bool firing);
    bool IsFiring() const;

    bool IsInvincibleBall() const { return _isInvincibleBall; }
    /// Puts the invincible ball in the place of the others, or brings them back.
    void SetInvincibleBall(bool armed);
    /// The end of its flight: it is spent, and no row moves.
    void InvincibleBallComplete();
    void OnBouncePad(Vec2 position);
    void OffBouncePad();

    /// The colours of blocks, by hit points less one.
    const std::vector<Color>& Colors() const { return _colors; }
    Color HpColors() const { return _hpColor; }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override;

    void SetUp();
    void GameStart();
    Task<> ResumeRun();
    Task<> GenerateLine(int count, bool first);
    void AdvanceLine();
    Task<> OpenPlay();
    Task<> EndTurn();
    void UseBouncePad();
    void CountAdvertisementTime();
    Task<> ShowDueAdvertisement();

    Handle<ElementManager> _grid;
    Handle<BallManager> _balls;
    Handle<BoardEffects> _effects;
    Handle<Boosters> _boosters;
    Handle<GameEnd> _end;
    Handle<EndlessRun> _run;
    Handle<DangerWarning> _warning;
    Handle<CollectionBuffs> _buffs;
    Handle<BoardCamera> _view;
    Handle<BoardScenery> _scenery;
    Handle<DestroyBall> _destroyBall;
    Handle<FiringBar> _firingBar;
    Handle<BottomBar> _bottomBar;
    Handle<Node> _bouncePad;
    std::vector<Color> _colors;
    Color _hpColor;

    int _line = 0;
    int _lineCount = 1;  ///< Rows that enter at the start and after an all-clear.
    int _blocksBroken = 0;
    float _secondsPlayed = 0;
    float _soundWait = 0;
    float _invincibleSoundWait = 0;
    float _advertisementTime = 0;
    bool _isInvincibleBall = false;
    bool _adFree = false;
};

}  // namespace Orvane
