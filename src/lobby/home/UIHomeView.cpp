/*
 * Runs the lobby's stage page: its level caption, streak crowns, first-visit guide and play
 * button. Creation wires the buttons, the start hands the entry sequence to a controller, and each
 * enabling redraws the level. The crown methods keep no count of their own. ShowCrowns derives it
 * from the win streak and the CrownCacheKey preference, which this code only reads.
 */
#include "lobby/home/UIHomeView.h"

#include "engine/core/Wait.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "lobby/events/WeeklyChallenge.h"
#include "lobby/home/UIHomeController.h"
#include "lobby/pager/MenuIndicator.h"
#include "lobby/pager/UIScreenView.h"
#include "platform/Preferences.h"
#include "popups/guides/ContentGuides.h"
#include "popups/play/PlayPopupController.h"
#include "popups/result/StageInfoButtonView.h"
#include "services/common/CommonStaticValue.h"
#include "services/flow/FlowInterfaces.h"
#include "services/flow/GameService.h"
#include "services/localisation/LocalizationManager.h"
#include "widgets/IPurchaseScreens.h"

namespace Orvane::UI {
namespace {

constexpr int FingerUntilLevel = 6;
// As analytics knows them.
constexpr int StagePlace = 0, NewGame = 0;

std::string LevelCaption() {
    using namespace GameService;
    // Infinity mode counts its levels separately, so the caption has to pick the counter that
    // matches the mode.
    return Localize("Common_UnlockLevel_Info",
                    IsActiveInfinityMode() ? UserInfo::InfinityStageLevel() : UserInfo::StageLevel());
}

void OpenGuide() {
    PopupController::CreatePopup<ContentGuideLevelEndlessPopupController>();
}

Task<> PlayStage() {
    co_await GameService::PlayGame(EGameMode::Main);
    Report(&IGameEvents::LogPlayGame, StagePlace, NewGame);
}

}  // namespace

ORVANE_COMPONENT(UIHomeView, Component, btnPlay, starEventIconView, levelEventIconView, weeklyChallengeView,
                 transRightVerticalGroups, objActionScript, srcDailyRewardIconView, srcWeeklyTrail,
                 weeklyChallengeVisibleStatus, IsDailyChallengeTutorial, IsWeeklyChallengeTutorial, _btnEndlessGuide,
                 _textLevel, _objInfinity, _objPanelCrown, _objFinger, _arrCrownObject)

void UIHomeView::OnCreate() {
    btnPlay->onClick.Connect(this, &UIHomeView::OnClickPlay);
    _btnEndlessGuide->onClick.Connect(this, OpenGuide);
    SubscribeLocalizedText(*_textLevel, LevelCaption);
}

void UIHomeView::OnStart() {
    // The field keeps the controller alive, since the sequence goes on using it after this method
    // has returned.
    _controller = ControllerFactory::Create<UIHomeController>();
    RunTask(_controller->Initialize(*this));
}

void UIHomeView::OnEnable() {
    // The pager switches resting pages off, so this runs again on a return and picks up a level
    // that has changed meanwhile.
    ShowLevel();
    StartRoutine(GuideOnFirstVisit());
}

void UIHomeView::ShowLevel() {
    _textLevel->SetText(LevelCaption());
    _objInfinity->SetActive(GameService::IsActiveInfinityMode());
    _objFinger->SetActive(GameService::UserInfo::StageLevel() < FingerUntilLevel);
    if (auto* badge = GetNode().FindInChildren<StageInfoButtonView>()) badge->ShowCurrentStage();
}

void UIHomeView::ShowCrowns() {
    const bool bonus = CommonStaticValue::IsUseSerialWinBonus();
    _objPanelCrown->SetActive(GameService::UserInfo::StageLevel() >= CommonStaticValue::GetLevelUnlockSerialWin() &&
                              (bonus || CommonStaticValue::IsUseSerialWinReward()));

    const int streak = GameService::UserInfo::WinStreak();
    // A streak above the cached one holds its newest crown back for PlayCrownAction. With cache 2
    // and streak 3, two crowns show and the third waits; once the cache is 3, the remainder 3 % 3
    // leaves none. With the bonus in use there is no wrap, and 3 stays 3.
    const int shown = Prefs::GetInt(CrownCacheKey) < streak ? streak - 1 : streak;
    SetVisibleCrownCount(bonus ? shown : shown % CrownsPerReward);
}

void UIHomeView::SetVisibleCrownCount(int count) {
    for (int i = 0; i < std::ssize(_arrCrownObject); ++i) {
        _arrCrownObject[i]->SetActive(i < count);
        // At rest, whatever a vanish or a gain left behind.
        if (auto* animator = _arrCrownObject[i]->TryGet<Animator>()) animator->Play("Idle", 1);
    }
}

void UIHomeView::PlayCrownAction(int index) {
    if (index < 1 || index > std::ssize(_arrCrownObject)) return;
    _arrCrownObject[index - 1]->SetActive(true);
    _arrCrownObject[index - 1]->Get<Animator>().Play("Get");
}

void UIHomeView::PlayCrownsDisappear() {
    for (const auto& crown : _arrCrownObject) crown->Get<Animator>().Play("Disappear");
}

Task<> UIHomeView::GuideOnFirstVisit() {
    // A tap raises its event, which makes the pager activate the pages, before it stores TabKey. A
    // frame later the preference names the new tab. The check is needed because a slide between
    // two other pages activates this one too.
    co_await NextFrame();
    if (Prefs::GetInt(MenuIndicatorView::TabKey) != UIScreenView::HomePage || Prefs::GetInt("LevelInfo") != 0)
        co_return;
    Prefs::SetInt("LevelInfo", 1);
    OpenGuide();
}

Task<> UIHomeView::OnClickPlay() {
    if (!GameService::IsCanPlayGame()) {
        co_await Service<IPurchaseScreens>::Get().OfferHearts(true);
        // The offer may end without a heart gained, so the condition is tested again.
        if (!GameService::IsCanPlayGame()) co_return;
    }
    // Detached, since this page goes with the lobby before the game has loaded.
    if (co_await PlayPopupController::AwaitPlay(PlayPopupProvider::CreatePlayPopup())) PlayStage().Detach();
}

}  // namespace Orvane::UI
