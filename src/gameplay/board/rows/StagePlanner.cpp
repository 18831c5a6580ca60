/*
 * Plans a whole stage before play: its rows, what each one holds and the hit points of their
 * normal blocks. PlanStage looks up the stage's band in the tables, fits it to the player's rating
 * and losing streak, and hands a budget of blocks to a Layout that is used once. Layout's steps
 * run in a fixed order, as each works with the slots and blocks that the earlier ones left. Chance
 * comes from the one RandomSource passed in, so the order of the draws shapes the result.
 */
#include "gameplay/board/rows/StagePlanner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "engine/core/Random.h"
#include "gameplay/board/BoardValues.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane {

using Define::HelpBlock;
using Define::SpecialBlock;

namespace {

constexpr int NewcomerRows = 3;
/// A row that is fuller than this takes nothing that is two cells wide.
constexpr int RoomyRow = 2;
/// The Tutorial table's keys for the lessons on kind 0.
constexpr int HelpLessons = 10, SpecialLessons = 100;

/// The last row of a table of rising thresholds that `value` has reached; null below the first.
template <class Data>
const Data* BandOf(const Brel::DataContainer<Data>& table, int Data::* threshold, int value) {
    // The search stops at the first threshold above `value`, so an unsorted table would hide rows.
    // With thresholds 1, 10 and 20, a value of 15 gives the row of 10.
    const Data* band = nullptr;
    for (const Data& row : table.Values()) {
        if (row.*threshold > value) break;
        band = &row;
    }
    return band;
}

int PerTenThousand(int amount, int rate) {
    return static_cast<int>(std::floor(static_cast<double>(amount) * rate / Define::ChanceDenominator));
}

float Fraction(int rate) {
    return static_cast<float>(rate) / Define::ChanceDenominator;
}

int DifficultyOf(int stage) {
    const auto& table = TableLoader<GameDataCenter>::Table()->StageInfo;
    const int id = stage > table.Count() ? stage % table.Count() + 1 : stage;
    return static_cast<int>(table.At(id).Difficulty) - 1;
}

int LessonOf(int stage) {
    for (const TutorialData& step : BoardTables().Tutorial.Values())
        if (step.Stage == stage && step.Position == 1) return step.Key;
    return 0;
}

/// How the stage is fitted to the player.
struct Adjustment {
    int firstHp = 0;
    int specialRatio = 0;
    float itemRate = 0;
};

// A rating below the first band returns before the losing streak is looked at. Without a streak
// nothing is drawn from `random`.
Adjustment AdjustmentFor(const StageRequest& request, int difficulty, RandomSource& random) {
    const auto* strength = BandOf(BoardTables().AdaptiveDifficulty, &AdaptiveDifficultyData::CondCount, request.rating);
    if (!strength) return {};
    const std::array hp{strength->N_StartBlockHp_add, strength->H_StartBlockHp_add, strength->C_StartBlockHp_add};
    Adjustment adjustment{hp.at(difficulty), strength->Special_Ratio_add};

    const auto* ease = BandOf(BoardTables().LoseAdventageInfo, &LoseAdventageInfoData::CondCount, request.loseStreak);
    if (request.loseStreak <= 0 || !ease) return adjustment;
    adjustment.firstHp += ease->StartBlockHp_add;
    adjustment.specialRatio += ease->Special_Ratio_add;
    adjustment.itemRate = random.Range(Fraction(ease->HelpBlockRate_min), Fraction(ease->HelpBlockRate_max));
    return adjustment;
}

/// The places that are left for one sort of content: a row's index once for each that it has.
class Slots {
public:
    Slots(int rows, int perRow) {
        for (int slot = 0; slot < rows * perRow; ++slot) _rows.push_back(slot % rows);
    }

    int Count() const { return static_cast<int>(_rows.size()); }
    void Append(const Slots& other) { _rows.insert(_rows.end(), other._rows.begin(), other._rows.end()); }

    // Slots that the row no longer has are passed over, as a wide block may ask for more than are
    // left.
    void Use(int row, int count = 1) {
        for (; count > 0; --count)
            if (const auto slot = std::ranges::find(_rows, row); slot != _rows.end()) _rows.erase(slot);
    }

    /// The row of a slot drawn among those whose row qualifies.
    template <class Test>
    std::optional<int> Draw(RandomSource& random, Test qualifies) const {
        // A row is listed once for each slot it has left, so emptier rows have better odds: of 0,
        // 0, 1, two entries in three are row 0. Drawing does not use up the slot; the caller does
        // that.
        std::vector<int> rows;
        std::ranges::copy_if(_rows, std::back_inserter(rows), qualifies);
        if (rows.empty()) return std::nullopt;
        return rows[random.Range(0, static_cast<int>(rows.size()))];
    }
    std::optional<int> Draw(RandomSource& random) const {
        return Draw(random, [](int) { return true; });
    }

private:
    std::vector<int> _rows;
};

/// How many of a kind are to be placed.
struct Quota {
    BlockInfo kind;
    int count;
};

/// Takes the lesson's `placed` pieces out of their kind's quota. A kind without one gets `otherwise` more.
void ChargeLesson(std::vector<Quota>& quotas, BlockInfo kind, int placed, int otherwise) {
    if (const auto quota = std::ranges::find(quotas, kind, &Quota::kind); quota != quotas.end())
        quota->count -= placed;
    else
        quotas.push_back({kind, otherwise});
}

int Total(const std::vector<Quota>& quotas) {
    int total = 0;
    for (const Quota& quota : quotas) total += quota.count;
    return total;
}

/// Fills the rows: special blocks, then help items, then normal blocks. What finds no slot is left out.
class Layout {
public:
    Layout(const StageRequest& request, int rows, int blocks, RandomSource& random)
        : _request(request),
          _random(random),
          _lesson(LessonOf(request.stage)),
          _blocksLeft(blocks),
          _rows(rows),
          _cellsTaken(rows),
          _blockSlots(rows, BoardValue(Define::MaxSpecialBlockInLine)),
          _itemSlots(rows, BoardValue(Define::MaxHelpBlockInLine)) {}

    std::vector<Row> Fill(int specialRatio, float extraItemRate) && {
        AddSpecialBlocks(specialRatio);
        // Gives a normal block to each row that is still bare; one under the upper half of a big
        // block counts as taken. The budget is not checked here and may sink below zero, after
        // which AddNormalBlocks adds nothing.
        for (int row = 0; row < RowCount(); ++row)
            if (_cellsTaken[row] == 0) AddBlock(row, DrawNormalBlock(_random));
        AddItems(extraItemRate);
        AddNormalBlocks();
        return std::move(_rows);
    }

private:
    int RowCount() const { return static_cast<int>(_rows.size()); }

    std::vector<Quota> SpecialQuotas(int ratio) const {
        // The kinds that need the most room choose first.
        std::vector kinds{SpecialBlock::Share, SpecialBlock::Big};
        for (int id = 1; id < static_cast<int>(SpecialBlock::Max); ++id)
            if (!std::ranges::count(kinds, SpecialBlock{id})) kinds.push_back(SpecialBlock{id});

        std::vector<Quota> quotas;
        for (const SpecialBlock kind : kinds) {
            const SpecialBlockData& data = BoardTables().SpecialBlock.At(static_cast<int>(kind));
            if (!Recurs(_request.stage, data.FirstAppearStage, data.AppearStageValue)) continue;
            quotas.push_back({kind, kind == SpecialBlock::Big ? std::min(data.Ratio, RowCount() / 3) : data.Ratio});
        }
        const int weights = Total(quotas);
        const int budget = PerTenThousand(_blocksLeft, ratio);
        // Until here `count` held the table's weight. A budget of 12 with weights 3 and 1 gives 9
        // and 3. The minimum of 2 holds however small the budget is, so the quotas together can
        // exceed it.
        for (Quota& quota : quotas) quota.count = std::max(2, weights == 0 ? 0 : budget * quota.count / weights);
        return quotas;
    }

    void AddSpecialBlocks(int ratio) {
        std::vector<Quota> quotas = SpecialQuotas(ratio);
        if (const SpecialBlock kind{_lesson - SpecialLessons}; kind > SpecialBlock::Key && kind < SpecialBlock::Max) {
            // A transparent block has to enter visible, and a share block needs another to share with.
            const int row = std::min(kind == SpecialBlock::Transparent ? 1 : 0, RowCount() - 1);
            const int count = kind == SpecialBlock::Share ? 2 : 1;
            for (int i = 0; i < count; ++i) AddBlock(row, kind);
            // A quota is at least 2, and the lesson's pieces come off it. A kind without one gets
            // a second piece, except a share block, whose pair is already placed.
            ChargeLesson(quotas, kind, count, kind == SpecialBlock::Share ? 0 : 1);
        }
        for (const auto& [kind, count] : quotas) {
            // Each kind is checked against what the kinds before it left. Testing for a count
            // above 0 lets a used-up quota pass even when the lesson has overdrawn the budget.
            if (count > 0 && count > _blocksLeft) throw std::runtime_error("TooManySpecialBlock : GM");
            for (int i = 0; i < count; ++i) AddAtRandom(kind);
        }
    }

    // A row with 2 cells taken still accepts a wide block, which makes 4; a row with 3 does not. A
    // big block needs the same room in the next row for its upper half, unless its row is the
    // last.
    bool Fits(int row, BlockInfo kind) const {
        if (_request.newcomer && row < NewcomerRows) return false;
        if (kind.Width() > 1 && _cellsTaken[row] > RoomyRow) return false;
        return kind != SpecialBlock::Big || row + 1 == RowCount() || _cellsTaken[row + 1] <= RoomyRow;
    }

    // Other kinds are paid for even when no row takes them, so the stage ends up with fewer blocks
    // instead of a normal one in their place.
    void AddAtRandom(BlockInfo kind) {
        if (const auto row = _blockSlots.Draw(_random, [&](int row) { return Fits(row, kind); }))
            AddBlock(*row, kind);
        else if (kind != SpecialBlock::Big)  // A big block stays in the budget, and so becomes a normal one.
            Spend(kind);
    }

    // A lock costs two because its key comes with it. A big block costs one, although it covers
    // two cells in each of two rows.
    void Spend(BlockInfo kind) { _blocksLeft -= kind == SpecialBlock::LockKey ? 2 : 1; }

    void AddBlock(int row, BlockInfo kind) {
        _rows[row].contents.push_back(kind);
        Spend(kind);
        Reserve(row, kind.Width());
        if (kind == SpecialBlock::Big && row + 1 < RowCount()) Reserve(row + 1, kind.Width());
    }

    void Reserve(int row, int cells) {
        _cellsTaken[row] += cells;
        _blockSlots.Use(row, cells);
    }

    void AddItems(float extraRate) {
        const int stage = _request.stage;
        std::vector<Quota> quotas;
        for (const HelpBlock kind : {HelpBlock::VerticalLaser, HelpBlock::HorizontalLaser, HelpBlock::RandomSpread}) {
            const HelpBlockData& data = BoardTables().HelpBlock.At(static_cast<int>(kind));
            // Unlike in Recurs, multiples count from stage 0, and an interval of 0 means never:
            // from stage 5 with an interval of 3, the kind comes at 6 and 9. A CountStageValue of
            // 20 asks for one item up to stage 20 and two from 21 to 40.
            if (stage >= data.FirstAppearStage && data.AppearStageValue != 0 && stage % data.AppearStageValue == 0)
                quotas.push_back({kind, (stage - 1) / std::max(1, data.CountStageValue) + 1});
        }
        if (const HelpBlock kind{_lesson - HelpLessons}; kind >= HelpBlock::PlusBall && kind < HelpBlock::Max) {
            AddItem(0, kind);
            ChargeLesson(quotas, kind, 1, 1);
        }

        const auto wanted = static_cast<float>(Total(quotas));
        const float budget =
            (Fraction(BoardValue(Define::HelpBlockRatio_Index)) + extraRate) * static_cast<float>(_itemSlots.Count());
        for (auto [kind, count] : quotas) {
            // Shrinks each kind by the same factor and drops fractions: a budget of 6 for 8 wanted
            // items turns a count of 4 into 3, and 1 into 0.
            if (budget < wanted) count = static_cast<int>(budget / wanted * static_cast<float>(count));
            for (int i = 0; i < count; ++i)
                if (const auto row = _itemSlots.Draw(_random)) AddItem(*row, kind);
        }
    }

    void AddItem(int row, BlockInfo kind) {
        _rows[row].contents.push_back(kind);
        _itemSlots.Use(row);
    }

    void AddNormalBlocks() {
        // Each row gets one extra slot besides its unused block and item slots. With limits of 3
        // and 2, a row holding just one special block of a single cell can take 1 + 2 + 2 = 5
        // normal ones. Blocks left when the slots run out are not placed.
        Slots slots(RowCount(), 1);
        slots.Append(_blockSlots);
        slots.Append(_itemSlots);
        for (; _blocksLeft > 0 && slots.Count() > 0; --_blocksLeft) {
            const std::optional<int> row = slots.Draw(_random);
            if (!row) break;
            _rows[*row].contents.push_back(DrawNormalBlock(_random));
            slots.Use(*row);
        }
    }

    const StageRequest& _request;
    RandomSource& _random;
    int _lesson;
    int _blocksLeft;
    std::vector<Row> _rows;
    std::vector<int> _cellsTaken;  ///< By row, counting the upper halves of big blocks.
    Slots _blockSlots;
    Slots _itemSlots;
};

}  // namespace

int StagePlan::BlockCount() const {
    int count = 0;
    for (const Row& row : rows)
        for (const BlockInfo content : row.contents) count += content.Blocks();
    return count;
}

StagePlan PlanStage(const StageRequest& request, RandomSource& random) {
    const int stage = request.stage;
    const int difficulty = DifficultyOf(stage);
    const StageData* band = BandOf(BoardTables().Stage, &StageData::CondLv, stage);
    if (!band) throw std::runtime_error("The Stage table has no row for stage " + std::to_string(stage));
    const Adjustment adjustment = AdjustmentFor(request, difficulty, random);

    const int rows = band->LineCount.at(difficulty);
    StagePlan plan{Layout(request, rows, rows * band->BlockPerLine.at(difficulty), random)
                       .Fill(band->Special_Ratio.at(difficulty) + adjustment.specialRatio, adjustment.itemRate),
                   difficulty, band->Start_Star};

    const int tunedHp = PerTenThousand(StageBallCount(stage), band->StartBlockHP_Coef.at(difficulty)) +
                        band->StartBlockHP_Plus.at(difficulty) + adjustment.firstHp;
    // Stages 1 and 2 ignore the tuning. Later, 30 balls at half the denominator, plus 2 and an
    // adjustment of -3, give 15 + 2 - 3 = 14; with a BlockHpTurnAdd of 1 the next rows have 15 and
    // 16.
    const int firstHp = stage <= 2 ? stage : std::max(1, tunedHp);
    for (int row = 0; row < rows; ++row) plan.rows[row].hp = firstHp + BoardValue(Define::BlockHpTurnAdd) * row;
    return plan;
}

int StageBallCount(int stage) {
    if (stage == 1) return 1;
    if (stage == 2) return 3;
    // A StartBall_Count of 100 gives 30 balls at stage 9 and 31 at stage 10, until the cap is
    // reached. A product below 1 never gets to the root, which has no real value for negative
    // numbers.
    const double square = static_cast<double>(BoardValue(Define::StartBall_Count)) * stage;
    return square < 1 ? 1 : std::min(static_cast<int>(std::sqrt(square)), BoardValue(Define::StartBall_Max));
}

}  // namespace Orvane
