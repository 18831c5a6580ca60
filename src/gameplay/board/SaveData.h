#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gameplay/Define.h"

namespace Orvane {

/// All that there is to know of one element of the board. The element keeps it current as it plays.
struct ElementSaveData {
    Define::BlockType BlockType = Define::BlockType::Normal;
    int Id = 0;  ///< The kind within the type.
    int PosX = -1;
    int PosY = -1;
    int Hp = -1;
    int MaxHp = -1;
    int Value = 0;  ///< State that only the kind understands.
    ORVANE_DESCRIBE(ElementSaveData, BlockType, Id, PosX, PosY, Hp, MaxHp, Value)

    bool Is(Define::SpecialBlock kind) const {
        return BlockType == Define::BlockType::Special && Id == static_cast<int>(kind);
    }
    Cell Anchor() const { return {PosX, PosY}; }
    bool operator==(const ElementSaveData&) const = default;
};

/// A snapshot of an endless run: the board after a new row, or before a volley together with that volley's direction.
struct SaveData {
    /// Far more than a run gathers. The board makes a ball for each, so a larger count would fill the memory.
    static constexpr int MostBalls = 10'000;
    /// Far more than a run survives, and far enough from the end of `int` for the hit points that grow with the line.
    static constexpr int MostLines = 100'000'000;

    int ContinueCount = 0;
    int Line = 0;
    int BallCount = 0;
    float FirstBallPosX = 0;
    float ShootAngleX = 0;
    float ShootAngleY = 0;
    std::vector<ElementSaveData> SaveDatas;
    ORVANE_DESCRIBE(SaveData, ContinueCount, Line, BallCount, FirstBallPosX, ShootAngleX, ShootAngleY, SaveDatas)

    /// Indented JSON.
    std::string ToText() const;
    /// Throws JsonError.
    static SaveData Parse(std::string_view text);
    /// Throws std::runtime_error for what no run can have saved: no line or more than MostLines, no ball or more than
    /// MostBalls, a shot downwards, a block off the board or without hit points, or prisons holding more balls than
    /// there are.
    void Validate() const;
};

}  // namespace Orvane
