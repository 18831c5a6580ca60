/*
 * Turns the snapshot of a run into JSON and back, and checks it against the limits of play. Parse
 * does not call Validate, so parsed values may still be impossible until Validate has passed them.
 */
#include "gameplay/board/SaveData.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/JsonMapping.h"

namespace Orvane {

std::string SaveData::ToText() const {
    return ToJson(*this).Dump(2);
}

SaveData SaveData::Parse(std::string_view text) {
    return FromJson<SaveData>(Json::Parse(text));
}

void SaveData::Validate() const {
    // One sum tests all three floats: a NaN or an infinity in any of them makes it non-finite, and
    // a NaN in ShootAngleY would slip past the comparison with 0.
    if (Line < 1 || Line > MostLines || BallCount < 1 || BallCount > MostBalls || ShootAngleY < 0 ||
        !std::isfinite(FirstBallPosX + ShootAngleX + ShootAngleY))
        throw std::runtime_error("The saved run has an impossible line, ball count or shot");
    int held = 0;
    for (const ElementSaveData& record : SaveDatas) {
        const bool isBlock =
            record.BlockType == Define::BlockType::Normal || record.BlockType == Define::BlockType::Special;
        // A big block also fills the column to its right, so the last column cannot be its anchor.
        const bool onBoard = record.PosX >= 0 && record.PosX + record.Is(Define::SpecialBlock::Big) < Define::Columns &&
                             record.PosY >= 0 && record.PosY <= Define::GameOverRow;
        if (isBlock && (!onBoard || record.Hp < 1))
            throw std::runtime_error("Impossible cell or hit points : blockId." + std::to_string(record.Id));
        if (!record.Is(Define::SpecialBlock::Prison)) continue;
        // A prison's value is the number of balls that it holds.
        if (record.Value < 0 || record.Value > BallCount - held)
            throw std::runtime_error("Prisons hold more balls than the run has : blockId." + std::to_string(record.Id));
        // With 10 balls, a prison of 6 leaves 4, so a second one of 5 fails.
        held += record.Value;
    }
}

}  // namespace Orvane
