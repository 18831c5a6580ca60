/*
 * Boots the game's managers, loads the game scene for a stage or an endless run, and plays it by
 * firing and stepping frames until GM allows the next shot. The popups member is registered as the
 * board's popup service, so a test sets the answers there beforehand and reads what was offered
 * afterwards.
 */
#include "support/gameplay/BoardTest.h"

#include "engine/core/Service.h"
#include "engine/core/Wait.h"
#include "gameplay/balls/BallManager.h"
#include "gameplay/elements/Block.h"
#include "gameplay/tutorial/Tutorial.h"
#include "platform/Preferences.h"
#include "services/flow/GameService.h"
#include "services/items/ItemController.h"

namespace Orvane {

namespace {

constexpr float LongestTurn = 180;

bool CanShoot() {
    GM& gm = GM::Inst();
    return gm.CanPlay && !gm.IsFiring() && gm.CheckShootable();
}

}  // namespace

Task<bool> BoardTest::Popups::OfferEndlessContinue(ContinueOffer offer) {
    prices.push_back(offer.price);
    offers.push_back(offer);
    // Coins are touched only when the test wants to continue and to pay; if they cannot be used,
    // the offer counts as declined.
    co_return continues && (!paysCoins || ItemController::TryUseItem(EItem::Coin_Free, offer.price));
}

Task<> BoardTest::Popups::ShowEndlessResult(int score) {
    // Set before the wait, so a test can read the score while the popup is held open.
    result = score;
    co_await WaitUntil([this] { return !holdsResult; });
}

void BoardTest::SetUp() {
    PlayerTest::SetUp();
    BootShell();
}

void BoardTest::OnRestarted() {
    PlayerTest::OnRestarted();
    BootShell();
}

void BoardTest::BootShell() {
    // Provided before the boot, so the test's popups are in place by the time anything looks for
    // the service.
    Service<IBoardPopups>::Provide(popups);
    Scenes::SetList({"TitleScene", "LobbyScene", "GameScene", "BootScene"});
    // An empty lobby takes the place of the real one, so going there loads next to nothing.
    WriteAsset("resources/Scenes/LobbyScene.xml", "<Node/>");
    Await(Managers::Boot());
    for (const auto& kind : EnumeratorsOf(Define::SpecialBlock{})) Prefs::SetInt(kind.name, 1);
}

void BoardTest::StartStage(int stage) {
    GameService::UserData().stageLevel = stage;
    Managers::Data().IsInfinity = false;
    Await(Scenes::LoadAsync(SceneIndex::Game));
    Scenes::FindComponent<Tutorial>()->SetEnabled(false);
    ASSERT_TRUE(AwaitTurn());
}

void BoardTest::StartRun(const SaveData& run) {
    // Has to be stored before LoadRun, which loads the scene with whatever is saved at that
    // moment.
    Managers::Data().LegacySaveData = run.ToText();
    LoadRun();
    ASSERT_TRUE(AwaitTurn());
}

void BoardTest::LoadRun() {
    Managers::Data().IsInfinity = true;
    Await(Scenes::LoadAsync(SceneIndex::Game));
}

ElementSaveData BoardTest::At(BlockInfo kind, Cell cell, int hp, int value) {
    return {kind.Type, kind.Id, cell.x, cell.y, hp, hp, value};
}

void BoardTest::Shoot(float degrees) {
    GM::Inst().Balls().StartShoot(Vec2{1, 0}.Rotated(degrees));
}

bool BoardTest::AwaitTurn() {
    return StepUntil(CanShoot, LongestTurn);
}

bool BoardTest::PlayTurn(float degrees) {
    Shoot(degrees);
    const GM& gm = GM::Inst();
    // A won stage may bring no further turn, so waiting for CanShoot alone could use up all 180
    // seconds and report failure.
    const auto won = [&] { return !gm.IsFiring() && gm.Line() >= gm.MaxLine && gm.IsEmptyBlock(); };
    return StepUntil([&] { return won() || CanShoot(); }, LongestTurn);
}

void BoardTest::RescueFromRow(int row) {
    // Rows are numbered downwards: with row 7, blocks in rows 7 and 8 go and those in row 6 stay.
    // Inactive blocks are passed over.
    for (Block* block : GM::Inst().Grid().All<Block>())
        if (block->GetNode().IsActive() && block->Data.PosY >= row) block->Destroy(false, false, true);
}

}  // namespace Orvane
