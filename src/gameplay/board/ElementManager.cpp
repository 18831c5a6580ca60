/*
 * Turns planned or generated rows into pooled elements, keeps the list of those on the board and
 * moves them. Init prepares either a stage plan or the restored endless run. On each NextLine a
 * row is chosen, placed around the columns that big blocks already cover, and followed by a move
 * of the whole board. GM's line, its count of rows still to come and its block count are shared
 * state, so GM has to advance the line before it calls NextLine.
 */
#include "gameplay/board/ElementManager.h"

#include <algorithm>
#include <array>

#include "engine/core/JsonMapping.h"
#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "gameplay/board/BoardValues.h"
#include "gameplay/board/EndlessRun.h"
#include "gameplay/board/GM.h"
#include "gameplay/board/rows/EndlessGenerator.h"
#include "gameplay/board/rows/StagePlanner.h"
#include "gameplay/elements/Blocks.h"
#include "gameplay/pools/ObjectPooler.h"
#include "gameplay/shell/Managers.h"
#include "platform/Preferences.h"
#include "services/flow/GameService.h"
#include "services/items/ItemController.h"
#include "services/items/ItemModel.h"
#include "services/tables/CommonKey.h"

namespace Orvane {

using Define::BlockType;
using Define::SpecialBlock;

namespace {

constexpr std::string_view BigBlockKey = "BigBlockQ";

/// Empty for a kind that does not exist.
std::string_view PoolOf(const ElementSaveData& record) {
    // A record's id is its index here, so the order of these arrays must not change. Ids 3, 11 and
    // 15 of the special blocks share one pool.
    static constexpr std::string_view Normal[] = {"Block", "TriangleBlock"};
    static constexpr std::string_view Special[] = {
        "KeyBlock",         "DoubleBlock",   "DivideBlock", "DefenceBlock", "ThornBlock",    "BubbleBlock",
        "TransparentBlock", "LockBlock",     "BigBlock",    "ShareBlock",   "RushBlock",     "DefenceBlock",
        "IceBlock",         "PrisonBlock",   "DrainBlock",  "DefenceBlock", "RecoveryBlock", "HealBlock",
        "SpreadBlock",      "RotationBlock", "MoveBlock"};
    static constexpr std::string_view Help[] = {"AddBallItem",      "VerticalLaserItem", "HorizontalLaserItem",
                                                "RandomSpreadItem", "BoomItem",          "CoinItem"};
    const auto pick = [&](std::span<const std::string_view> pools) {
        return record.Id >= 0 && record.Id < std::ssize(pools) ? pools[record.Id] : std::string_view();
    };
    switch (record.BlockType) {
        case BlockType::Normal: return pick(Normal);
        case BlockType::Special: return pick(Special);
        case BlockType::Help: return pick(Help);
    }
    return {};
}

/// The player's rating, raised for a full purse and for each well stocked active item.
int PlayerStrength() {
    const auto held = [](int itemId) { return ItemModelFactory::CreateOrGet(itemId)->Amount(); };
    const std::vector<int>& coins = BoardValues(Define::MMRCheckGold);
    const std::vector<int>& stock = BoardValues(Define::MMRCheckItem);
    int rating = static_cast<int>(held(EItem::MMR));
    // Each pair of values is a threshold and the bonus for reaching it. If the item pair were 5
    // and 2, three active items held at least five times each would add 6.
    if (ItemController::IsCanUseItem(EItem::Coin_Free, coins.at(0))) rating += coins.at(1);
    for (const auto& item : EnumeratorsOf(Define::ActionItem{}))
        if (held(Define::ItemIdOf(item.value)) >= stock.at(0)) rating += stock.at(1);
    return rating;
}

std::vector<int> StoredBigBlockColumns() {
    std::vector<int> columns;
    const std::string text = Prefs::GetString(BigBlockKey);
    if (text.empty()) return columns;
    try {
        const auto stored = FromJson<std::vector<int>>(Json::Parse(text));
        // Walking the board's columns rather than the stored list drops duplicates and columns off
        // the board, and sorts the rest: 4, 3, 3 comes back as 3, 4.
        for (int column = 0; column < Define::Columns; ++column)
            if (std::ranges::count(stored, column)) columns.push_back(column);
    } catch (const JsonError&) {
        Log::Exception();
    }
    return columns;
}

/// The stage that teaches stars holds its rows back until the first has been won.
bool AwaitsFirstStar() {
    return Managers::Data().Stage == 2 && Managers::Data().Star() == 0;
}

}  // namespace

ORVANE_REGISTER(ElementManager)

void ElementManager::Init() {
    if (!Managers::Data().IsInfinity) return PlanStage();
    GM::Inst().Run().Load();
    if (GM::Inst().Line() == 0) _bigBlockQ = StoredBigBlockColumns();
    // A big block anchored on row 1 reaches into the row that enters next, over its own column and
    // the one to its right: PosX 3 reserves 3 and 4. The run has to be loaded by now, since that
    // fills the list.
    for (const Element* element : _elements)
        if (const ElementSaveData& data = element->Data; data.Is(SpecialBlock::Big) && data.PosY == 1)
            _bigBlockQ.insert(_bigBlockQ.end(), {data.PosX, data.PosX + 1});
    AnnounceNewKinds();
}

void ElementManager::PlanStage() {
    const int stage = Managers::Data().Stage;
    const int rating = PlayerStrength();
    // A newcomer is told by the player's own level: the daily challenge's stage is the same for everyone.
    const bool newcomer =
        CommonValue(CommonKey::NEWBIECARE_SPECIALBLOCK_NOTSTART) >= GameService::UserInfo::StageLevel();
    Prefs::SetInt("WinStack", std::max(Prefs::GetInt("WinStack"), rating));
    // The qualified name reaches the free function, which the member of the same name would
    // otherwise hide.
    _plan = Orvane::PlanStage(
        {.stage = stage, .rating = rating, .loseStreak = GameService::UserInfo::LoseStreak(), .newcomer = newcomer},
        Random::Source());
    GM::Inst().MaxLine = static_cast<int>(_plan.rows.size());
    GM::Inst().BlockCount = _plan.BlockCount();
    Managers::Data().SetStar(_plan.startStars);
}

// The first endless line is the stage plus the boost, because GameStart sets the line to the stage
// and AdvanceLine adds the boost. Stage 10 with a boost of 5 therefore asks for the balls of 15.
int ElementManager::CheckBallCount() const {
    const DataManager& data = Managers::Data();
    return data.IsInfinity ? EndlessBallCount(data.Stage + GM::Inst().Boost) : StageBallCount(data.Stage);
}

std::vector<Cell> ElementManager::SerchEmptyPos() const {
    constexpr int LastRow = 5;
    std::vector<Cell> cells;
    for (int x = 0; x < Define::Columns; ++x)
        for (int y = 1; y <= LastRow; ++y) cells.push_back({x, y});
    // An element may cover several cells, so each cell in its Pos is struck out, not just its
    // anchor.
    for (const Element* element : _elements)
        for (const Cell cell : element->Pos) std::erase(cells, cell);
    return cells;
}

void ElementManager::AddElement(Element& element) {
    // A second entry would make the element move twice for each line.
    if (std::ranges::count(_elements, &element)) return Log::Warning("문제발생");
    _elements.push_back(&element);
}

void ElementManager::DestroyElement(Element& element) {
    std::erase(_elements, &element);
}

void ElementManager::Clear() {
    // The list is emptied before the walk, so whatever deactivation sets off cannot disturb the
    // iteration.
    for (Element* element : std::exchange(_elements, {})) element->SetNodeActive(false);
}

Element* ElementManager::Place(const ElementSaveData& record) {
    const std::string_view pool = PoolOf(record);
    if (pool.empty()) return nullptr;
    auto& element =
        ObjectPooler::SpawnFromPool<Element>(pool, GetPosition(record.Anchor(), record.Is(SpecialBlock::Big)));
    element.SetSaveData(record.BlockType, record.Id, record.Value);
    element.SetPos(record.Anchor());
    AddElement(element);
    return &element;
}

Element* ElementManager::Spawn(const ElementSaveData& record) {
    Element* element = Place(record);
    // The cast also yields null for a null element, so unknown kinds and elements that are not
    // blocks pass through without hit points.
    if (auto* block = dynamic_cast<Block*>(element)) block->SetHp(record.Hp, record.MaxHp);
    return element;
}

void ElementManager::NextLine() {
    DataManager& data = Managers::Data();
    const int line = GM::Inst().Line();
    if (data.IsInfinity) {
        data.BestScore = std::max(data.BestScore, line);
        SpawnRow(GenerateEndlessRow(line, static_cast<int>(_bigBlockQ.size()), Random::Source()));
    } else if (StageRowEnters()) {
        SpawnRow(_plan.rows.at(line - 1));
    }
    MoveBlocksDown();
}

bool ElementManager::StageRowEnters() {
    GM& gm = GM::Inst();
    if (_disAppearCount > 0) {
        --_disAppearCount;
        return false;
    }
    if (gm.Line() > gm.MaxLine) return false;
    if (Managers::Data().Stage > BoardValue(Define::TutoLv_BlockTerm)) return true;

    // The first stages give the player a turn of rest after each row.
    if (gm.GeneratingLine == 2) _isSkip = false;
    // An empty board never rests, or the player would have nothing to hit. A rest gives the line
    // back, so its row comes on a later turn. In a batch of three, a row with blocks is followed
    // by a rest and then the next row.
    const bool rests = (_isSkip || AwaitsFirstStar()) && !gm.IsEmptyBlock();
    _isSkip = !rests;
    if (rests) gm.SetLine(gm.Line() - 1);
    return !rests;
}

void ElementManager::SpawnRow(const Row& row) {
    const DataManager& data = Managers::Data();
    // The columns reserved by the previous row go in, and those that this row's big blocks cover
    // in the next one come out.
    const PlacedRow placed = PlaceRow(row, _bigBlockQ, data.Stage, data.IsInfinity, Random::Source());
    _bigBlockQ = placed.coveredColumns;
    std::ranges::sort(_bigBlockQ, std::greater());
    Prefs::SetString(BigBlockKey, ToJson(_bigBlockQ).Dump());

    const Element* previous = nullptr;
    for (const ElementSaveData& record : placed.elements) {
        Element* element = Spawn(record);
        // A key is tied to the element spawned just before it, so the placed row must list a lock
        // immediately ahead of its key.
        if (auto* key = dynamic_cast<KeyBlock*>(element)) key->SetLockNum(previous->Index);
        previous = element;
    }
    AnnounceNewKinds();
    if (placed.droppedBlocks == 0) return;
    // The count was taken from the plan. Blocks that found no room can never be destroyed, so they
    // are taken off it here.
    GM::Inst().BlockCount -= placed.droppedBlocks;
    GM::Inst().OnBlockCountChanged.Raise();
}

void ElementManager::AnnounceNewKinds() const {
    for (const Element* element : Elements()) {
        const SpecialBlock kind{element->Data.Id};
        // Is rejects normal blocks and help items whose id merely coincides with a special kind.
        // The preference is only read here, so a kind is raised again until a value is stored
        // under its name.
        if (element->Data.Is(kind) && kind != SpecialBlock::Key && Prefs::GetInt(EnumName(kind)) == 0)
            GM::Inst().OnTutorialBlock.Raise(kind);
    }
}

void ElementManager::MoveBlocksDown() {
    Tweens::Call(*this, 0.1f, [] { GM::PlaySound("a_block_down"); });
    // Elements switched off since the last move are dropped first, so that the moving flag is
    // raised only for those still active. With an empty board it stays false, since GenerateLine
    // and CheckShootable both wait for it.
    std::erase_if(_elements, [](const Element* element) { return !element->GetNode().IsActive(); });
    for (DrainBlock* drain : All<DrainBlock>()) drain->Data.Value = 0;
    GM::Inst().IsBlockMoving = !_elements.empty();
    for (Element* element : Elements()) {
        element->MoveDown();
        if (auto* bubble = dynamic_cast<BubbleBlock*>(element); bubble && bubble->IsUse) bubble->SetInvincible(false);
        if (auto* transparent = dynamic_cast<TransparentBlock*>(element)) transparent->SetTransparent();
    }
    // Within a batch Save returns at once, because rows are still due; only the last row's move is
    // stored.
    GM::Inst().Run().Save();
}

void ElementManager::MoveUp(int count) {
    GM& gm = GM::Inst();
    // While the first star is awaited the line stays as it is: resting turns already give their
    // lines back.
    if (!AwaitsFirstStar()) {
        gm.SetLine(gm.Line() - count);
        _disAppearCount = count;
    }
    gm.IsBlockMoving = !_elements.empty();
    for (Element* element : Elements()) element->MoveUP(count);
}

}  // namespace Orvane
