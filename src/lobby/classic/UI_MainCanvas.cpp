/*
 * Prepares the lobby each time its scene opens and runs the one-time steps of an application
 * start. OnCreate resets what a previous scene may have left and connects the back key; OnStart
 * then calls FirstEntry if the shared SceneState is still 0. That path may start a game at once,
 * introduce an update or restore an old save. Page changes go through the pager, and TempInt in
 * the shared data can hold back the turn to the endless page.
 */
#include "lobby/classic/UI_MainCanvas.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "gameplay/shell/AdvertisementManager.h"
#include "gameplay/shell/Managers.h"
#include "gameplay/shell/OldSaveMigration.h"
#include "lobby/pager/UIScreenView.h"
#include "lobby/settings/UISettingPopup.h"
#include "platform/Preferences.h"
#include "popups/classic/ClassicPopups.h"
#include "services/Identifiers.h"
#include "services/common/CommonStaticValue.h"
#include "services/flow/GameService.h"
#include "services/items/ItemModel.h"
#include "services/localisation/LocalizationManager.h"
#include "services/tables/CommonKey.h"

namespace Orvane::UI {
namespace {

constexpr std::string_view ExitPopupKey = "ExitPopup";
constexpr float LevelTabDelay = 0.05f;
constexpr std::string_view UpdateVersionKey = "Update_Ver";
constexpr float UpdateVersion = 10.01f;
constexpr float RatingPerWin = 2.3f;

void ReportMissingItem() {
    const int itemId = Prefs::GetInt("nullItemId");
    if (itemId <= 0) return;
    // Cleared before the report, so the same id is not sent again by the next lobby.
    Prefs::SetInt("nullItemId", 0);
    DataManager::FirebaseCrashlytics(Format("Error : not exist itemId({0})", itemId));
}

/// Once: tells of the update, and gives the player the ranking entry and the rating that came with it.
void IntroduceUpdate() {
    PopupController::CreatePopup<UIUpdatePopupController>()->SettingStr(Localize("Update_Notify_SubTitle"),
                                                                        Localize("Update_Notify_ver10"));
    // Storing the version is what keeps FirstEntry from coming here again: its test is a strict
    // less-than against this same constant.
    Prefs::SetFloat(UpdateVersionKey, UpdateVersion);
    Managers::Data().RecordEndlessLeaderboard();
    // The cast below drops the fraction: 7 wins give 7 * 2.3 = 16.1, stored as 16.
    const float rating = static_cast<float>(Prefs::GetInt("TempWin")) * RatingPerWin;
    ItemModelFactory::CreateOrGet(EItem::MMR)->ItemValue.SetValue(static_cast<std::int64_t>(rating));
}

}  // namespace

ORVANE_COMPONENT(UI_MainCanvas, Component, _objTop, _objBottom, _btnSettings, _pager)

void UI_MainCanvas::OnCreate() {
    AndroidBackButtonManager::Instance().Clear();
    AndroidBackButtonManager::Instance().QuitEvent.Connect(this, &UI_MainCanvas::OpenExitPopup);
    _btnSettings->onClick.Connect(this, [] { PopupController::CreatePopup<UISettingPopupController>(); });
    Prefs::SetInt(ExitPopupKey, 0);
    Time::SetScale(1);
    Managers::Data().TempInt = 0;
    if (Managers::Data().IsPreLevelMode) Tweens::Call(*this, LevelTabDelay, [this] { SetLevelTab(); });
}

void UI_MainCanvas::OnStart() {
    ReportMissingItem();
    if (Managers::Data().SceneState == 0) FirstEntry();
}

void UI_MainCanvas::Update() {
    if (Input::PointerPressed()) Managers::Data().TooltipAction.Raise();
}

void UI_MainCanvas::FirstEntry() {
    DataManager& data = Managers::Data();
    // Set first, so that a lobby opened later in the same run finds 1 in OnStart and skips this
    // method.
    data.SceneState = 1;
    Managers::Ad().ShowAppOpen(true);
    if (Prefs::GetInt(OldSaveMigration::StateKey) < OldSaveMigration::Handled) RunTask(RestoreOldSave());

    // A new player goes straight into an endless game. The update notice sits in the other branch,
    // so it cannot open over that scene change.
    if (Prefs::GetInt("NewUser") == 1) {
        Prefs::SetInt("NewUser", 0);
        data.IsInfinity = true;
        data.MoveScene(false, true);
    } else if (Prefs::GetFloat(UpdateVersionKey) < UpdateVersion) {
        IntroduceUpdate();
    }
}

Task<> UI_MainCanvas::RestoreOldSave() {
    // Without an old score there is nothing to bring back, and the state is marked handled so that
    // later starts skip this. Otherwise the page turns to the stages only if the restore reports
    // success.
    if (Managers::Data().tempScore <= 0) {
        Prefs::SetInt(OldSaveMigration::StateKey, OldSaveMigration::Handled);
    } else if (co_await Uninterrupted(OldSaveMigration::RestoreData())) {
        SetLevelTab();
    }
}

Task<> UI_MainCanvas::OpenExitPopup() {
    // Back asks about quitting only on the endless page and while the key is 0. From another page
    // the first press leads to the endless page, and a second one can ask.
    if (_pager->GetScreenIndex() != UIScreenView::EndlessPage || Prefs::GetInt(ExitPopupKey) != 0)
        co_return SetHomeTab();
    co_await DataManager::GameClose();
    // The key that closed the question must not open it again.
    co_await NextFrame();
    Prefs::SetInt(ExitPopupKey, 0);
}

void UI_MainCanvas::CheckTutorial(int sceneState) {
    // The threshold itself still counts as opening: with a value of 5, level 5 is sent into a game
    // and level 6 stays in the lobby.
    if (CommonStaticValue::Value(CommonKey::TUTORIAL_SKIP_LOBBY_LEVEL_NEW) < GameService::UserInfo::StageLevel())
        return;
    // OnStart tests this value, so passing 0 would make the next lobby run FirstEntry again.
    Managers::Data().SceneState = sceneState;
    Managers::Data().MoveScene(false, true);
}

void UI_MainCanvas::SetTopDown(bool set) {
    _objTop->SetActive(set);
    _objBottom->SetActive(set);
}

void UI_MainCanvas::SetLevelTab() {
    _pager->MoveScreen(UIScreenView::HomePage, false);
}

void UI_MainCanvas::SetHomeTab() {
    // A TempInt of 1 blocks the move; OnCreate sets it back to 0 for each new lobby.
    if (Managers::Data().TempInt != 1) _pager->MoveScreen(UIScreenView::EndlessPage, false);
}

}  // namespace Orvane::UI
