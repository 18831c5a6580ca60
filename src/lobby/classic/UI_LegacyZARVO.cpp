/*
 * Fills the endless page from the shared game data and starts its runs. OnCreate wires the buttons
 * and the tab listener, while OnEnable reads the best score, the ball and the saved line again
 * whenever the page is switched on. Both start buttons end in StartRun, which leaves its choices
 * in the shared data, the preferences and the session before it changes the scene. Choosing a ball
 * waits for the popup, then redraws the ball and tells the lobby.
 */
#include "lobby/classic/UI_LegacyZARVO.h"

#include "engine/core/Json.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "gameplay/board/SaveData.h"
#include "gameplay/shell/Managers.h"
#include "lobby/balls/BallCollecting.h"
#include "lobby/balls/UIBallSelectPopup.h"
#include "lobby/balls/UIGoldenaimPopup.h"
#include "lobby/cards/ActionEvents.h"
#include "lobby/classic/UI_MainCanvas.h"
#include "lobby/pager/UIScreenView.h"
#include "lobby/shop/UIRemoveAdsDoublePackIcon.h"
#include "platform/Preferences.h"
#include "popups/guides/ContentGuides.h"
#include "services/flow/FlowInterfaces.h"
#include "services/flow/GameService.h"
#include "services/rules/DailyRules.h"

namespace Orvane::UI {
namespace {

// As analytics knows them.
constexpr int EndlessPlace = 1;
constexpr int NewRun = 0, ResumedRun = 1;

/// None also for a snapshot that cannot be read; the board reports and clears that.
std::optional<int> SavedLine() {
    const std::string& snapshot = Managers::Data().LegacySaveData;
    if (snapshot.empty()) return std::nullopt;
    try {
        return SaveData::Parse(snapshot).Line;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

ORVANE_COMPONENT(UI_LegacyZARVO, Component, _objPattern, _attendancePlace, _btnPlay, _btnContinue, _btnInfo,
                 _txtHighScore, _txtLine, _imageBall, _trBall, _btnSelect)

void UI_LegacyZARVO::OnCreate() {
    // Below the offers, in the column on the right.
    if (Node* column = GetNode().Find("offers")) UIRemoveAdsDoublePackIcon::Create(*column);
    // Decided at creation: if the condition comes true while this page exists, the icon appears
    // with the next page that is created.
    if (DailyRewardUtils::IsCanLimitLevel()) Template::Load("UI/Events/AttendanceIcon").Instantiate(&*_attendancePlace);
    ActionEvents::TabEvent().Connect(this,
                                     [this](int tab) { _objPattern->SetActive(tab == UIScreenView::EndlessPage); });
    _btnPlay->onClick.Connect(this, [this] { StartRun(NewRun); });
    _btnContinue->onClick.Connect(this, [this] { StartRun(ResumedRun); });
    _btnSelect->onClick.Connect(this, [this] { RunTask(SelectBall()); });
    _btnInfo->onClick.Connect(this, [] { PopupController::CreatePopup<ContentGuideLevelEndlessPopupController>(); });
}

void UI_LegacyZARVO::OnEnable() {
    _txtHighScore->SetText(std::to_string(Managers::Data().BestScore));
    ShowBall();

    const std::optional<int> line = SavedLine();
    // Exactly one of the two buttons shows. A snapshot that fails to parse counts as no saved run,
    // so the player is offered Play.
    _btnPlay->SetNodeActive(!line);
    _btnContinue->SetNodeActive(line.has_value());
    if (line) _txtLine->SetText(std::to_string(*line));
}

void UI_LegacyZARVO::ShowBall() {
    const int ballId = Managers::Data().BallId;
    // A ball without a sprite leaves the previous picture in place.
    if (const Sprite sprite = DataManager::BallImage(ballId)) _imageBall->sprite = sprite;
    // The old aura goes first, because this runs on each enable and after each selection and
    // copies would pile up. A ball without a template ends up with none.
    _trBall->DestroyChildren();
    if (const Template aura = DataManager::LobbyBallI(ballId)) aura.Instantiate(&*_trBall);
}

Task<> UI_LegacyZARVO::SelectBall() {
    co_await PopupController::CreatePopup<UIBallSelectPopupController>()->AwaitResult();
    ShowBall();
    if (auto* lobby = GetNode().FindInParents<UI_MainCanvas>()) lobby->RefreshAction.Raise();
}

// The play type goes no further than the report: a new and a resumed run take the same path from
// here, and the snapshot is not touched.
void UI_LegacyZARVO::StartRun(int playType) {
    DataManager& data = Managers::Data();
    data.IsGoldenAim = GoldenAim::IsSwitchedOn(false) && BallCollecting::GivesGoldenAim();
    // Stored inverted: 0 when golden aim is on for this run, 1 when it is off.
    Prefs::SetInt("GoldenaimOption", data.IsGoldenAim ? 0 : 1);
    Report(&IGameEvents::LogPlayGame, EndlessPlace, playType);
    data.IsInfinity = true;
    // Or the lobby would come back on the daily challenge.
    if (EGameMode& mode = GameService::Session().PlayGameMode; mode == EGameMode::DailyChallenge)
        mode = EGameMode::Main;
    data.MoveScene(false, true);
}

}  // namespace Orvane::UI
