/*
 * Lets a developer drive the game services by hand, without a board. At the start it subscribes to
 * an item's count, logs a table row, writes the current game's state into the texts and connects
 * the buttons. Each button then runs one service call, and the tasks that have something to report
 * show alerts one after another. Nothing is kept here between clicks; the state lives in the
 * services.
 */
#include "devtools/samples/EmptyGameScene.h"

#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "platform/Device.h"
#include "services/flow/GameService.h"
#include "services/items/ItemModel.h"
#include "services/screens/SystemPopupController.h"
#include "services/tables/CustomGameDataCenter.h"

namespace Orvane::DevTools {
namespace {

constexpr int BouncePad = 2001;
constexpr int VerticalEraser = 2002;
constexpr int ProbedTutorial = 10;

// This is no coroutine: it only passes on the popup's task. Callers give it temporary strings,
// which live until the end of the full expression, so await the task where it is made rather than
// storing it for later.
Task<bool> Alert(const std::string& message) {
    return SystemPopupController::Alert(message, "", "Ok", false);
}

// Reads the same row in both ways the table offers. GetData may give null, which logs an empty
// line; TryGetData reports by its result and fills in the pointer.
void ProbeTables() {
    const auto& tutorials = TableLoader<CustomGameDataCenter>::Table()->Tutorial;
    const auto* row = tutorials.GetData(ProbedTutorial);
    Log::Info(row ? ToString(row->Id) : "");
    if (tutorials.TryGetData(ProbedTutorial, row)) Log::Info(ToString(row->Id));
}

}  // namespace

ORVANE_COMPONENT(EmptyGameScene, Component, _textItemText, _textGameMode, _textStage, _textWeeklyChallenge,
                 _textAndroidHapticTest, _btnClear, _btnGameOver, _btnUseItem, _btnPause, _btnStorage,
                 _btnAndroidHaptic)

void EmptyGameScene::OnStart() {
    // The subscription is tied to this component and rewrites the text with each count it
    // receives.
    ItemModelFactory::CreateOrGet(BouncePad)->ItemValue.Subscribe(
        this, [this](Brel::SecureLong count) { _textItemText->SetText(Format("아이템 사용\n남은 개수: {0}", count)); });
    ProbeTables();
    ShowGame();

    _btnClear->onClick.Connect(this, [this] { SendResult(true); });
    _btnGameOver->onClick.Connect(this, [this] { SendResult(false); });
    _btnUseItem->onClick.Connect(this, [this] { return UseItem(BouncePad); });
    _btnPause->onClick.Connect(this, &EmptyGameScene::OnClickPause);
    _btnStorage->onClick.Connect(this, &EmptyGameScene::LoadCustomStorage);
    _btnAndroidHaptic->onClick.Connect(this, [this] {
        const int id = Service<Platform::IDevice>::Get().Vibrate();
        _textAndroidHapticTest->SetText(Format("android haptic test id: {0}", id));
    });
}

// Called only from OnStart, so these texts show the state at that moment and do not follow later
// changes.
void EmptyGameScene::ShowGame() {
    const GameInfo game = GameService::GameInfo();
    _textGameMode->SetText(Format("게임모드: {0}", game.GameMode));
    _textStage->SetText(Format("게임모드 스테이지 ID: {0}\n유저 정보 스테이지: {1}\n유저 무한 스테이지: {2}",
                               game.GameStageId, GameService::UserInfo::StageLevel(),
                               GameService::UserInfo::InfinityStageLevel()));
    const WeeklyChallengeInfo& weekly = GameService::Session().WeeklyChallengeInfo;
    _textWeeklyChallenge->SetText(weekly.isWeeklyActive
                                      ? Format("현재 진행중인 주간도전 Id: {0}\n주간도전 보상으로줄 ItemId: {1}",
                                               weekly.weeklyChallengeId, weekly.weeklyChallengeItemId)
                                      : "현재 진행중인 주간도전 없음");
}

Task<> EmptyGameScene::SendResultClear() {
    switch (const EGameMode mode = GameService::GameInfo().GameMode) {
        case EGameMode::Main:
        case EGameMode::InfinityMode: {
            std::vector won{ItemData(BouncePad, 3), ItemData(VerticalEraser, 6)};
            // With an active weekly challenge the list has three entries instead of two, the last
            // being one challenge point.
            if (GameService::Session().WeeklyChallengeInfo.isWeeklyActive)
                won.emplace_back(EItem::WeeklyChallengePoint, 1);
            co_await GameService::GameClear(
                {.starCount = Random::Range(1, 4), .listGetEventItems = won, .clearTime = 60});
            break;
        }
        case EGameMode::DailyChallenge:
            co_await GameService::GameClear({.clearTime = Random::Range(150, 220), .score = Random::Range(1, 11)});
            break;
        // A mode without a case of its own ends here, before any result has been sent.
        default: throw std::out_of_range(Format("no clear for the game mode {0}", mode));
    }
}

Task<> EmptyGameScene::SendResultGameOver() {
    const GameOverResult result = co_await GameService::CheckGameOver(GameFailType::TimeOver, true, {}, 0);
    // Without a continue there is no bonus to report, so the alerts below are skipped.
    if (!result.isContinueGame) co_return;
    co_await Alert(Format("시간 {0}초 보너스", result.continueBonusTime));
    // Each alert is awaited before the next one opens. Two bonus items thus give four alerts in a
    // row: the time, the two items and the closing message.
    for (const ItemData& item : result.listContinueBonusItem)
        co_await Alert(Format("아이템[{0}] : {1}개 추가", item.itemId, item.itemValue));
    co_await Alert("게임 이어하기 로직");
}

Task<> EmptyGameScene::UseItem(int itemId) {
    // Held in the coroutine's frame until the task ends, so it covers the alert as well as the use
    // of the item. OnClickPause holds one across its wait in the same way.
    const TimeStop stop;
    const bool used = co_await GameService::TryUseItem(itemId, false);
    co_await Alert(used ? "아이템 사용 성공" : "아이템 사용 실패 ㅠㅠ");
}

Task<> EmptyGameScene::OnClickPause() {
    const TimeStop stop;
    co_await GameService::GamePause({}, {}, 0);
}

Task<> EmptyGameScene::LoadCustomStorage() {
    const auto storage = co_await GameService::LoadOrCreateDataStorage<CustomData>();
    // Read only after the load above has finished, so that the log shows the record as loaded. An
    // unset data2 is logged as empty text.
    const auto& record = PlayerRecord<CustomData>();
    Log::Info(Format("{0} {1} {2}", storage->FileName(), record.data1, record.data2.value_or("")));
    co_await storage->SaveFromFileAsync();
}

}  // namespace Orvane::DevTools
