/*
 * Writes an endless run to text and rebuilds it from there. Save gathers the counters of GM and
 * its balls and the Data of each element still standing; Load validates that snapshot, respawns
 * the records through the grid and then hands the counters back. Load runs from
 * ElementManager::Init, before GM::GameStart, which tells a resumed run from a new one by its
 * line.
 */
#include "gameplay/board/EndlessRun.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Fields.h"
#include "gameplay/balls/BallManager.h"
#include "gameplay/board/ElementManager.h"
#include "gameplay/board/GM.h"
#include "gameplay/elements/Blocks.h"
#include "gameplay/shell/Managers.h"
#include "platform/Preferences.h"
#include "services/flow/GameService.h"

namespace Orvane {

using Define::SpecialBlock;

namespace {

/// A lock and its key are saved with the same value.
const ElementSaveData* PartnerOf(const ElementSaveData& record, SpecialBlock kind, const SaveData& run) {
    const auto partner = std::ranges::find_if(
        run.SaveDatas, [&](const ElementSaveData& other) { return other.Is(kind) && other.Value == record.Value; });
    return partner == run.SaveDatas.end() ? nullptr : &*partner;
}

void Restore(const ElementSaveData& record, const SaveData& run) {
    ElementManager& grid = GM::Inst().Grid();
    if (record.Is(SpecialBlock::Key)) {
        // A key whose lock was saved is skipped, since the lock's record spawns both; otherwise it
        // would appear twice. A key without a lock gets -1.
        if (!PartnerOf(record, SpecialBlock::LockKey, run)) static_cast<KeyBlock*>(grid.Spawn(record))->SetLockNum(-1);
    } else if (record.Is(SpecialBlock::LockKey)) {
        auto* lock = static_cast<LockBlock*>(grid.Spawn(record));
        // The lock is spawned first because the key needs its Index. A lock whose key is gone is
        // opened, as nothing else could do it.
        if (const ElementSaveData* key = PartnerOf(record, SpecialBlock::Key, run))
            static_cast<KeyBlock*>(grid.Spawn(*key))->SetLockNum(lock->Index);
        else
            lock->SetInvincible(false);
    } else if (record.Is(SpecialBlock::Transparent)) {
        // It comes and goes with every row that it has moved.
        auto* block = static_cast<TransparentBlock*>(grid.Spawn(record));
        // MoveBlocksDown toggles the block once per row, so parity restores its state: on row 3 it
        // is toggled once, on row 4 twice.
        block->SetTransparent();
        if (record.PosY % 2 == 0) block->SetTransparent();
    } else if (record.Is(SpecialBlock::Share)) {
        // Place leaves the hit points alone, so that LoadShareHp sets them instead of SetHp.
        static_cast<ShareBlock*>(grid.Place(record))->LoadShareHp(record.Hp, record.MaxHp);
    } else {
        grid.Spawn(record);
    }
}

}  // namespace

ORVANE_REGISTER(EndlessRun)

void EndlessRun::Save(Vec2 shot) {
    DataManager& data = Managers::Data();
    const GM& gm = GM::Inst();
    // AdvanceLine lowers GeneratingLine before it moves the board, so the last row of a batch
    // passes this test.
    if (!data.IsInfinity || gm.IsGameOver || gm.GeneratingLine != 0) return;

    data.ShootAngle = shot;
    SaveData run{.ContinueCount = data.ContinueCount,
                 .Line = gm.Line(),
                 .BallCount = gm.Balls().BallCount(),
                 .FirstBallPosX = gm.Balls().FirstBallPos().x,
                 .ShootAngleX = data.ShootAngle.x,
                 .ShootAngleY = data.ShootAngle.y};
    // A destroyed element can still be in the list, and would come back on resuming if it were
    // stored.
    for (const Element* element : gm.Grid().lElement())
        if (!element->Destroied) run.SaveDatas.push_back(element->Data);
    data.LegacySaveData = run.ToText();
    // Coins and items that changed hands during the turn are saved with the board that they changed, in one write, so
    // that a resumed run neither loses them nor offers them again.
    const bool items = Prefs::GetInt("SaveItemTurn") > 0;
    data.SaveCustomStorage(false, items ? RecordSet{.types = {Brel::StoredType::Of<UserItemData>()}} : RecordSet{})
        .Detach();
    if (items) Prefs::SetInt("SaveItemTurn", 0);
}

void EndlessRun::Load() {
    DataManager& data = Managers::Data();
    GM& gm = GM::Inst();
    if (data.LegacySaveData.empty()) return;
    try {
        const SaveData run = SaveData::Parse(data.LegacySaveData);
        run.Validate();
        for (const ElementSaveData& record : run.SaveDatas) {
            try {
                Restore(record, run);
            } catch (const std::exception& error) {
                // Only special blocks get their id added to the report; other errors pass on
                // unchanged.
                if (record.BlockType != Define::BlockType::Special) throw;
                throw std::runtime_error(fmt::format("{} : blockId.{}", error.what(), record.Id));
            }
        }
        // Set only after all records are back, so a record that fails leaves the line as it was.
        gm.SetLine(run.Line);
        gm.StartBallCount = run.BallCount;
        gm.ShootAngle = {run.ShootAngleX, run.ShootAngleY};
        gm.Balls().SetFirstPos({run.FirstBallPosX, gm.GroundY});
        data.ContinueCount = run.ContinueCount;
    } catch (const std::exception& error) {
        Log::Exception();
        data.FirebaseCrashlytics(error.what());
        gm.Grid().Clear();
        gm.PrisonBallCount = 0;
        DeleteData();
    }
}

void EndlessRun::DeleteData() {
    Managers::Data().LegacySaveData.clear();
    Managers::Data().SaveCustomStorage(true).Detach();
}

}  // namespace Orvane
