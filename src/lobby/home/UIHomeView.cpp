#include "lobby/home/UIHomeView.h"

#include "engine/core/Wait.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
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
#include "services/screens/ToastMessage.h"
#include "widgets/IPurchaseScreens.h"

namespace Orvane::UI {
namespace {

constexpr int FingerUntilLevel = 6;
constexpr int CrownsPerReward = 3;
// As analytics knows them.
constexpr int StagePlace = 0, NewGame = 0;

std::string LevelCaption() {
    using namespace GameService;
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

ORVANE_COMPONENT(UIHomeView, Component, _btnPlay, _btnEndlessGuide, _textLevel, _objInfinity, _objPanelCrown,
                 _objFinger, _arrCrownObject)

void UIHomeView::OnCreate() {
    _btnPlay->onClick.Connect(this, &UIHomeView::OnClickPlay);
    _btnEndlessGuide->onClick.Connect(this, OpenGuide);
    SubscribeLocalizedText(*_textLevel, LevelCaption);
}

void UIHomeView::OnEnable() {
    ShowLevel();
    ShowCrowns();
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
    const int count = bonus ? streak : streak % CrownsPerReward;
    const bool isNew = Prefs::GetInt(CrownCacheKey) < streak;
    for (int i = 0; i < std::ssize(_arrCrownObject); ++i) {
        _arrCrownObject[i]->SetActive(i < count);
        _arrCrownObject[i]->Get<Animator>().Play(isNew && i == count - 1 ? "Get" : "Idle");
    }
    Prefs::SetInt(CrownCacheKey, streak);
}

Task<> UIHomeView::GuideOnFirstVisit() {
    co_await NextFrame();
    if (Prefs::GetInt(MenuIndicatorView::TabKey) != UIScreenView::HomePage || Prefs::GetInt("LevelInfo") != 0)
        co_return;
    Prefs::SetInt("LevelInfo", 1);
    OpenGuide();
}

Task<> UIHomeView::OnClickPlay() {
    if (!GameService::IsCanPlayGame()) {
        auto* screens = Service<IPurchaseScreens>::Find();
        if (!screens) co_return ToastMessage::Message(Localize("Home_NoHearts"));
        co_await screens->OfferHearts(true);
        if (!GameService::IsCanPlayGame()) co_return;
    }
    // Detached, since this page goes with the lobby before the game has loaded.
    if (co_await PlayPopupController::AwaitPlay(PlayPopupProvider::CreatePlayPopup())) PlayStage().Detach();
}

}  // namespace Orvane::UI
