#pragma once

#include <vector>

#include "gameplay/board/SaveData.h"

namespace Orvane {

class RandomSource;

/// One thing that a row is to hold.
struct BlockInfo {
    Define::BlockType Type = Define::BlockType::Normal;
    int Id = 0;

    BlockInfo(Define::NormalBlock kind) : Id(static_cast<int>(kind)) {}
    BlockInfo(Define::SpecialBlock kind) : Type(Define::BlockType::Special), Id(static_cast<int>(kind)) {}
    BlockInfo(Define::HelpBlock kind) : Type(Define::BlockType::Help), Id(static_cast<int>(kind)) {}
    bool operator==(const BlockInfo&) const = default;

    /// The cells of its row that it takes: two for a big block, and for a lock with its key.
    int Width() const;
    /// The blocks that have to be broken to be rid of it.
    int Blocks() const;
};

/// Whether a stage or line is `first`, or a multiple of `interval` after it. An interval of 0 never recurs.
constexpr bool Recurs(int number, int first, int interval) {
    return interval == 0 ? number == first : number >= first && (number - first) % interval == 0;
}

/// A square block or, at the rate of the tables, a triangle.
BlockInfo DrawNormalBlock(RandomSource& random);

/// The contents of a row, in the order in which they get their cells. The plus-ball item is not listed.
struct Row {
    std::vector<BlockInfo> contents;
    int hp = 1;  ///< Of a normal block.
};

/// A row whose contents have their cells.
struct PlacedRow {
    /// Fresh elements of row 0. A key comes right after its lock.
    std::vector<ElementSaveData> elements;
    /// The columns of the next row that this row's big blocks reach into.
    std::vector<int> coveredColumns;
    /// Planned blocks for which there was no room.
    int droppedBlocks = 0;
};

/// Deals the columns that are not `covered` to the big blocks, the plus-ball item and then the rest.
/// `stage` is the level of a stage game, or the line from which an `endless` run started.
PlacedRow PlaceRow(const Row& row, const std::vector<int>& covered, int stage, bool endless, RandomSource& random);

}  // namespace Orvane
