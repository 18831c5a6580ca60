/*
 * Gives a row's contents their columns and hit points. PlaceRow puts the big blocks down first,
 * while neighbouring columns are still free, then the plus-ball item, then the rest in their given
 * order. RowPlacer keeps the list of free columns, and each placement removes what it takes, so no
 * column is given out twice. Contents that no longer fit are dropped, and their blocks are
 * counted.
 */
#include "gameplay/board/rows/Row.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "gameplay/board/BoardValues.h"

namespace Orvane {

using Define::BlockType;
using Define::SpecialBlock;

namespace {

/// In a stage no big block has its left half here.
constexpr int NoBigBlockColumn = 4;

class RowPlacer {
public:
    RowPlacer(int hp, const std::vector<int>& covered, int stage, bool endless, RandomSource& random)
        : _hp(hp), _stage(stage), _endless(endless), _random(random) {
        for (int column = 0; column < Define::Columns; ++column)
            if (!std::ranges::count(covered, column)) _free.push_back(column);
    }

    /// False unless there are two free columns side by side, and one more for the plus-ball item.
    bool PlaceBigBlock() {
        if (_free.size() < 3) return false;
        // The last column is never a left half, as its right neighbour is not in _free.
        const auto places = FreeColumns([this](int column) {
            return std::ranges::count(_free, column + 1) && (_endless || column != NoBigBlockColumn);
        });
        if (places.empty()) return false;
        const int left = Take(places);
        std::erase(_free, left + 1);
        _placed.coveredColumns.insert(_placed.coveredColumns.end(), {left, left + 1});
        Add(SpecialBlock::Big, left, HpOf(SpecialBlock::Big));
        return true;
    }

    void Place(BlockInfo content) {
        // A lock needs two free columns here, one for itself and one for its key, so the second
        // Take below cannot run out.
        if (std::ssize(_free) < content.Width()) {
            _placed.droppedBlocks += content.Blocks();
            return;
        }
        Add(content, Take(ColumnsFor(content)), HpOf(content));
        if (content == SpecialBlock::LockKey) Add(SpecialBlock::Key, Take(_free), HpOf(content));
    }

    // Moves the result out, so this is the last call on a placer.
    PlacedRow Finish() { return std::move(_placed); }

private:
    template <class Test>
    std::vector<int> FreeColumns(Test test) const {
        std::vector<int> columns;
        std::ranges::copy_if(_free, std::back_inserter(columns), test);
        return columns;
    }

    /// The stage that introduces the triple shield keeps it off the walls, where its open side could be out of reach.
    std::vector<int> ColumnsFor(BlockInfo content) const {
        if (content != SpecialBlock::Shield3 || BoardTables().SpecialBlock.At(content.Id).FirstAppearStage != _stage)
            return _free;
        const auto inner = FreeColumns([](int column) { return column > 0 && column < Define::Columns - 1; });
        return inner.empty() ? _free : inner;
    }

    int Take(const std::vector<int>& candidates) {
        // The column is copied out before the erase, since candidates may be _free itself. The
        // list must not be empty, or there is no index to draw.
        const int column = candidates[_random.Range(0, static_cast<int>(candidates.size()))];
        std::erase(_free, column);
        return column;
    }

    int HpOf(BlockInfo content) const {
        if (content.Type == BlockType::Help) return -1;
        if (content.Type == BlockType::Normal) return _hp;
        // Rounded up: a factor of 1.5 on 5 hit points gives 8, and a small positive factor still
        // leaves 1.
        return static_cast<int>(std::ceil(BoardTables().SpecialBlock.At(content.Id).HpValue * static_cast<float>(_hp)));
    }

    void Add(BlockInfo content, int column, int hp) {
        _placed.elements.push_back({.BlockType = content.Type, .Id = content.Id, .PosX = column, .PosY = 0, .Hp = hp});
    }

    int _hp;
    int _stage;
    bool _endless;
    RandomSource& _random;
    std::vector<int> _free;
    PlacedRow _placed;
};

}  // namespace

int BlockInfo::Width() const {
    // The lock and its key take a column each, not always side by side.
    return *this == SpecialBlock::Big || *this == SpecialBlock::LockKey ? 2 : 1;
}

int BlockInfo::Blocks() const {
    // Help items count for nothing, so dropping one leaves droppedBlocks unchanged.
    if (Type == BlockType::Help) return 0;
    if (*this == SpecialBlock::Split) return 3;
    return *this == SpecialBlock::LockKey ? 2 : 1;
}

BlockInfo DrawNormalBlock(RandomSource& random) {
    return Chance(random, BoardValue(Define::TriangleBlockRate_Index)) ? Define::NormalBlock::Triangle
                                                                       : Define::NormalBlock::Block;
}

PlacedRow PlaceRow(const Row& row, const std::vector<int>& covered, int stage, bool endless, RandomSource& random) {
    RowPlacer placer(row.hp, covered, stage, endless, random);
    // The plus-ball item heads the list, so it gets its column before the single blocks can fill
    // the row.
    std::vector<BlockInfo> rest{Define::HelpBlock::PlusBall};
    for (const BlockInfo content : row.contents) {
        if (content != SpecialBlock::Big)
            rest.push_back(content);
        else if (!placer.PlaceBigBlock())
            rest.emplace_back(Define::NormalBlock::Block);
    }
    for (const BlockInfo content : rest) placer.Place(content);
    return placer.Finish();
}

}  // namespace Orvane
