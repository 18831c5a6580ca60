/*
 * Decides what an endless row holds, but not in which columns. The line number sets the hit
 * points, how many cells to fill and which special and help kinds may be drawn; weighted draws
 * then pick among those kinds. Blocks come first, then at most one help item and one coin if cells
 * remain. The draws share the caller's random source, so changing their order changes the rows
 * that a given sequence produces.
 */
#include "gameplay/board/rows/EndlessGenerator.h"

#include <optional>

#include "engine/core/Random.h"
#include "gameplay/board/BoardValues.h"

namespace Orvane {

using Define::SpecialBlock;

namespace {

/// The plus-ball item takes the other.
constexpr int CellsToFill = Define::Columns - 1;
constexpr int MostSpecialCells = 4;

struct Candidate {
    BlockInfo kind;
    int weight;
};

/// Nothing when no candidate has any weight.
std::optional<BlockInfo> DrawWeighted(const std::vector<Candidate>& candidates, RandomSource& random) {
    int total = 0;
    for (const Candidate& candidate : candidates) total += candidate.weight;
    int draw = random.Range(0, total);
    for (const auto& [kind, weight] : candidates) {
        // Weights 3 and 5 give draws from 0 to 7: 0 to 2 take the first kind, and 3 to 7, less 3,
        // the second.
        if (draw < weight) return kind;
        draw -= weight;
    }
    return std::nullopt;
}

/// line + line / a + line / b + c, by a row (a, b, c) of the Values table; a divisor of 0 drops its term.
int Grow(int line, int valuesId) {
    const std::vector<int>& terms = BoardValues(valuesId);
    const auto part = [line](int divisor) { return divisor == 0 ? 0 : line / divisor; };
    return line + part(terms.at(0)) + part(terms.at(1)) + terms.at(2);
}

/// One block is certain, and each further one is less likely than the one before.
int RandBlockCount(int line, int room, RandomSource& random) {
    const auto fraction = [](int id) { return static_cast<float>(BoardValue(id)) / Define::ChanceDenominator; };
    const float cap = fraction(Define::InfinityModeBlockRate_UpperLimit_A);
    const float certain = fraction(Define::InfinityModeBlockRate_UpperLimit_B);

    float chance = fraction(Define::InfinityModeBlockRate_LinePlus) * static_cast<float>(line - 1) + 1;
    int count = 1;
    for (int extra = 1; extra < room; ++extra) {
        chance *= fraction(Define::InfinityModeBlockRate_LaneValue);
        // The limits apply to this comparison only, while the unlimited chance goes on shrinking.
        // With a cap of 0.9 and a certain of 1.1, chances of 1.2, 0.96 and 0.77 count as 1, 0.9
        // and 0.77. A miss does not end the loop.
        if (random.Value() < (chance > certain ? 1 : std::min(chance, cap))) ++count;
    }
    return count;
}

std::vector<Candidate> SpecialCandidates(int line, int coveredCells) {
    std::vector<Candidate> candidates;
    for (const SpecialBlockData& data : BoardTables().SpecialBlock.Values()) {
        const SpecialBlock kind{data.Id};
        if (Recurs(line, data.InfiniteCondValue, data.InfiniteRoundValue) &&
            (kind != SpecialBlock::Big || coveredCells < 4))
            candidates.push_back({kind, data.InfinitePerValue});
    }
    return candidates;
}

std::vector<Candidate> HelpCandidates(int line) {
    std::vector<Candidate> candidates;
    // The zero test comes first because a remainder by 0 is undefined.
    for (const HelpBlockData& data : BoardTables().HelpBlock.Values())
        if (data.InfiniteRoundValue != 0 && line % data.InfiniteRoundValue == 0)
            candidates.push_back({Define::HelpBlock{data.Id}, data.InfinitePerValue});
    return candidates;
}

}  // namespace

Row GenerateEndlessRow(int line, int coveredCells, RandomSource& random) {
    Row row{{}, Grow(line, Define::InfinityBlockHp)};
    int cells = 0;
    const auto add = [&](std::optional<BlockInfo> content) {
        if (!content) return 0;
        row.contents.push_back(*content);
        cells += content->Width();
        return content->Width();
    };
    const auto wins = [&](int rateId) { return Chance(random, BoardValue(rateId)); };

    const int room = CellsToFill - coveredCells;
    std::vector<Candidate> specials = SpecialCandidates(line, coveredCells);
    int specialCells = 0;
    for (int left = RandBlockCount(line, room, random); left > 0;) {
        // One cell is left in one of the two counts, so kinds of width 2 are out for the rest of
        // this row.
        if (specialCells == MostSpecialCells - 1 || cells == CellsToFill - 1)
            std::erase_if(specials, [](const Candidate& candidate) { return candidate.kind.Width() > 1; });
        if (specialCells < MostSpecialCells && !specials.empty() && wins(Define::InfinityModeSpecialBlockRate)) {
            const int width = add(DrawWeighted(specials, random));
            specialCells += width;
            // A draw without a result still uses up one, or candidates without weight could keep
            // the loop going.
            left -= std::max(1, width);
        } else {
            left -= add(DrawNormalBlock(random));
        }
    }
    if (cells < room && wins(Define::InfinityModeItemRate)) add(DrawWeighted(HelpCandidates(line), random));
    // A help item that has just taken the last cell leaves no roll for the coin.
    if (cells < room && wins(Define::InfinityModeCoinRate)) add(Define::HelpBlock::Coin);
    return row;
}

int EndlessBallCount(int firstLine) {
    return firstLine <= 0 ? 1 : Grow(firstLine, Define::InfinityModeBallCount);
}

}  // namespace Orvane
