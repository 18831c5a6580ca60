#pragma once

#include <string_view>

#include "engine/core/Describe.h"
#include "engine/core/Math.h"

/// The board's vocabulary: its geometry and timing, the ids of its rows in the Values table, and the kinds of things.
namespace Orvane::Define {

/// The mark that the first game writes to the preference "Update_Ver".
inline constexpr float Version = 10.01f;
inline constexpr int BallTableNum = 30000;
inline constexpr int ScreenX = 1080, ScreenY = 1920;
inline constexpr int firstOrder = 10;

// Lengths are in world units. Columns count from the left, rows downwards from the one in which new rows enter.
inline constexpr int Columns = 7;
inline constexpr int WarningRow = 7;
inline constexpr int GameOverRow = 8;
inline constexpr float BlockSize = 16.2f;
inline constexpr float SpawnX = -48.6f, SpawnY = 64.8f;  ///< The centre of cell (0, 0).
inline constexpr float GameY = 0;
inline constexpr float groundY = -73.3f;
inline constexpr float GameOverY = -50;
inline constexpr float BallHalfRadius = 2.363636f;
inline constexpr float BallSize = 2.16f;
inline constexpr float BallScale = 1.3f;
inline constexpr float InvincibleBallSize = 3.323f;
inline constexpr int BlockTextSize = 16, TriangleBlockTextSize = 12;
inline constexpr float DestroyLaserSpeed = 1, DestroyLaserPos = 20;
inline constexpr float FadeTextFadeTime = 1, FadeTextMoveSpeed = 0.1f;

// Seconds.
inline constexpr float BallWalkDelay = 0.015f;
inline constexpr float RowDelay = 0.2f;
inline constexpr float TouchDelay = 0.2f;

inline constexpr int ChanceDenominator = 10000;

// Rows of the Values table; assets/tables/Values.csv says what each one sets.
inline constexpr int BlackHole_Index = 3;
inline constexpr int AddBallCount_Index = 4;
inline constexpr int RocketDamageDivisor_Index = 5;
inline constexpr int SpecialBlockRatio_Index = 8;
inline constexpr int HelpBlockRatio_Index = 9;
inline constexpr int TriangleBlockRate_Index = 10;
inline constexpr int BubbleBlockStartAlpha_Index = 11;
inline constexpr int BubbleBlockEndAlpha_Index = 12;
inline constexpr int BallCountTextY_Index = 20;
inline constexpr int BallPlusTextY_Index = 21;
inline constexpr int BlockFontSize_Index = 22;
inline constexpr int LaunchInterval_Index = 30;
inline constexpr int LaunchMaxAngle_Index = 31;
inline constexpr int LaunchPower_Index = 32;
inline constexpr int TimeScaleUp_Index = 40;
inline constexpr int SpeedUpBtnTime_Index = 41;
inline constexpr int RetrieveSpeed_Index = 42;
inline constexpr int BlockSpeed = 45;
inline constexpr int BgmVolume_Index = 50;
inline constexpr int EffectVolume_Index = 51;
inline constexpr int BlockHpTurnAdd = 1002;
inline constexpr int MaxSpecialBlockInLine = 1005;
inline constexpr int MaxHelpBlockInLine = 1006;
inline constexpr int StartBall_Count = 1007;
inline constexpr int StartBall_Max = 1008;
inline constexpr int TutoLv_BlockTerm = 1010;
inline constexpr int TutoLv_StartLine = 1011;
inline constexpr int InfinityModeSpecialBlockRate = 2000;
inline constexpr int InfinityModeItemRate = 2001;
inline constexpr int InfinityModeCoinRate = 2002;
inline constexpr int InfinityModeCoinValue = 2003;
inline constexpr int InfinityModeBlockRate_LinePlus = 2004;
inline constexpr int InfinityModeBlockRate_LaneValue = 2005;
inline constexpr int InfinityModeBlockRate_UpperLimit_A = 2006;
inline constexpr int InfinityModeBlockRate_UpperLimit_B = 2007;
inline constexpr int InfinityModeContinue_Cost = 2008;
inline constexpr int InfinityModeContinue_Time = 2009;
inline constexpr int InfinityModeActionItem_UnlockLv = 2010;
inline constexpr int InfinityModeBallCount = 2100;
inline constexpr int InfinityBlockHp = 2101;
inline constexpr int GoldenAimLine = 3000;
inline constexpr int MMRCheckItem = 4000;
inline constexpr int MMRCheckGold = 4001;

// Kinds are stored in saved runs and serve as table row ids, so their numbers never change. `Max` is a count.

enum class BlockType { Normal, Special, Help };
ORVANE_ENUM(BlockType, Normal, Special, Help)

enum class NormalBlock { Block, Triangle };
ORVANE_ENUM(NormalBlock, Block, Triangle)

enum class SpecialBlock {
    Key,
    Double,
    Split,
    Shield,
    Thorn,
    Bubble,
    Transparent,
    LockKey,
    Big,
    Share,
    Rush,
    Shield2,
    Ice,
    Prison,
    Drain,
    Shield3,
    Recovery,
    Heal,
    Spread,
    Rotation,
    Move,
    Max,
};
ORVANE_ENUM(SpecialBlock, Key, Double, Split, Shield, Thorn, Bubble, Transparent, LockKey, Big, Share, Rush, Shield2,
            Ice, Prison, Drain, Shield3, Recovery, Heal, Spread, Rotation, Move)

enum class HelpBlock { PlusBall, VerticalLaser, HorizontalLaser, RandomSpread, Boom, Coin, Max };
ORVANE_ENUM(HelpBlock, PlusBall, VerticalLaser, HorizontalLaser, RandomSpread, Boom, Coin)

enum class ActionItem { BouncePad, VerticalEraser, HorizontalEraser, InvincibleBall };
ORVANE_ENUM(ActionItem, BouncePad, VerticalEraser, HorizontalEraser, InvincibleBall)

/// The inventory item behind an active item.
constexpr int ItemIdOf(ActionItem item) {
    return 2001 + static_cast<int>(item);
}

enum class BoosterItem { AddBall, Rocket, BlackHole };
enum class LaunchType { Slingshot, Touch, Max };
/// `X` picks a column and `Y` a row.
enum class PosAxis { X, Y };
enum class UIEvent { Click, Pressed, PointerDown, PointerUp };
enum class Sound { Bgm, Effect, Speech, Max };
enum class Scene { Unknown, Dev, Game };
enum class Language { Korean, English };
enum class ValueType { Sum, Product };

}  // namespace Orvane::Define

namespace Orvane {

/// A place on the board: column `x`, row `y`.
struct Cell {
    int x = 0;
    int y = 0;

    constexpr int Along(Define::PosAxis axis) const { return axis == Define::PosAxis::X ? x : y; }
    bool operator==(const Cell&) const = default;
};

/// The centre of a cell or, with `big`, of the two-by-two block whose lower left cell it is.
constexpr Vec2 GetPosition(Cell cell, bool big = false) {
    const float shift = big ? Define::BlockSize / 2 : 0;
    return {Define::SpawnX + Define::BlockSize * static_cast<float>(cell.x) + shift,
            Define::SpawnY - Define::BlockSize * static_cast<float>(cell.y) + shift};
}

/// The old tables' vocabulary, and the fixed labels of the classic pause popup.
namespace String {
inline constexpr char Divide = '^';
inline constexpr std::string_view Version = "v0.0.1";
// Names of the board's tables and of their columns.
inline constexpr std::string_view Values = "Values";
inline constexpr std::string_view SpecialBlock = "SpecialBlock";
inline constexpr std::string_view HelpBlock = "HelpBlock";
inline constexpr std::string_view Value = "Value";
inline constexpr std::string_view BlockId = "BlockId";
inline constexpr std::string_view FirstAppearStage = "FirstAppearStage";
inline constexpr std::string_view AppearStageValue = "AppearStageValue";
inline constexpr std::string_view CountStageValue = "CountStageValue";
inline constexpr std::string_view HpValue = "HpValue";
inline constexpr std::string_view InfiniteRoundValue = "InfiniteRoundValue";
inline constexpr std::string_view InfinitePerValue = "InfinitePerValue";
inline constexpr std::string_view Stage = "Stage";
inline constexpr std::string_view Key = "Key";
inline constexpr std::string_view Position = "Position";
inline constexpr std::string_view Local = "Local";
inline constexpr std::string_view Name = "Name";
inline constexpr std::string_view ko = "ko", en = "en";
inline constexpr std::string_view Sound_MainTitle = "Sound_MainTitle";

inline constexpr std::string_view Pause = "일시정지";
inline constexpr std::string_view Home = "그만 두기";
inline constexpr std::string_view Continue = "계속하기";
inline constexpr std::string_view Setting = "설정";
}  // namespace String

}  // namespace Orvane
