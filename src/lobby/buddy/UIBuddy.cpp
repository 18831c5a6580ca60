/*
 * Feeds the mascot from a held button and raises its level when enough has been fed. Press starts
 * either the greeting or FeedWhileHeld, each UseStarPoint moves one feed item into the consumed
 * count and saves, and CheckNextLevel hands over to GrowUp when a level is due. GrowUp plays the
 * growth, grants the box and shows it. The item counts are the shared state: their changes trigger
 * Refresh, so the feeding code does not redraw the page itself. _pressId ends old repetitions, and
 * _isBlockFeedButton keeps feeding and a second level-up out while one runs.
 */
#include "lobby/buddy/UIBuddy.h"

#include "engine/core/ScopeExit.h"
#include "engine/core/Wait.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Slider.h"
#include "lobby/buddy/UIBuddyBezireCurves.h"
#include "lobby/buddy/UIBuddyHelper.h"
#include "lobby/buddy/UIBuddyObjController.h"
#include "lobby/pager/MenuIndicator.h"
#include "lobby/pager/UIScreenView.h"
#include "popups/guides/ContentGuides.h"
#include "popups/rewards/RewardPopups.h"
#include "services/boxes/BoxRewardUtils.h"
#include "services/common/CommonStaticValue.h"
#include "services/flow/FlowInterfaces.h"
#include "services/flow/GameService.h"
#include "services/localisation/LocalizationManager.h"
#include "services/rules/TutorialUtils.h"
#include "services/screens/TouchBlock.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane::UI {
namespace {

using namespace UIBuddyEnums;
using namespace UIBuddyHelper;

// The wait between the first feed and the repetition, and the least time that one repeated feed
// takes.
constexpr float HoldSeconds = 0.5f, ShortestFeedSeconds = 0.02f;

void OpenContentGuide() {
    PopupController::CreatePopup<ContentGuideBuddyPopupController>();
}

// Changes the items without saving them. The consumed count restarts at 0, so nothing fed for the
// old level carries over to the next.
void BuddyLevelUp() {
    ItemController::ChangeItem(ItemData(BuddyLevelItem, 1));
    ItemModelFactory::CreateOrGet(BuddyConsumeFeedItem)->ItemValue.SetValue(std::int64_t{0});
    Report(&IGameEvents::LogItemTrace, "buddy_levelup");
}

}  // namespace

ORVANE_REGISTER(UIBuddyFeedButton)
ORVANE_COMPONENT(UIBuddy, Component, _buddyPageObj, _levelLockObj, _feedIcon, _levelLockText, _feedButtonText,
                 _feedCountText, _textBuddyLevel, _btnContentGuide, _buddyFeedButton, _buddyFeedCount, _buddyController,
                 _buddyBezireScript, _buddyGrowUpSoundString)

void UIBuddyFeedButton::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    // Only an interactable button starts a press, but onUp below is raised regardless, so a hold
    // still ends if the button was disabled meanwhile.
    if (IsInteractable()) onDown.Raise();
}

void UIBuddyFeedButton::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    onUp.Raise();
}

void UIBuddy::OnCreate() {
    // Finds this page's own index in the lobby table, which is compared with the pager's snap
    // index and also picks the red dot. Without a matching row it stays 0.
    for (const auto& row : Tables().LobbyUI.Values()) {
        if (row.PrefabName != "UIBuddy") continue;
        _screenIndex = row.Id;
        break;
    }
    if (auto* pager = GetNode().FindInParents<UIScreenView>())
        pager->OnSnapScrollIndexEvent.Connect(this, &UIBuddy::CheckSnapScrollEvent);

    _btnContentGuide->onClick.Connect(this, OpenContentGuide);
    _buddyFeedButton->onDown.Connect(this, &UIBuddy::Press);
    _buddyFeedButton->onUp.Connect(this, &UIBuddy::Release);
    // The mascot reacts when a star reaches its mouth, not when the feed is booked.
    _buddyBezireScript->onArrival.Connect(this, [this] {
        if (const auto body = _buddyController->Body()) body->ActiveYum();
    });

    for (const int item : {BuddyFeedItem, BuddyConsumeFeedItem, BuddyLevelItem})
        ItemModelFactory::CreateOrGet(item)->ItemValue.Changed().Connect(this, [this] { Refresh(); });
    LocalizationManager::Subscribe(this, [this] { Refresh(); });
}

void UIBuddy::OnEnable() {
    const bool unlocked = GameService::UserInfo::StageLevel() >= CommonStaticValue::GetLevelUnlock2NdContent();
    _buddyPageObj->SetActive(unlocked);
    _levelLockObj->SetActive(!unlocked);
}

void UIBuddy::CheckSnapScrollEvent(int snapIndex) {
    if (snapIndex != _screenIndex) return;
    if (const auto body = _buddyController->Body()) body->emoji->Restart();
    if (TutorialUtils::IsCanWatchedTutorial(TutorialUtils::Contents::Buddy)) {
        OpenContentGuide();
        TutorialUtils::WatchTutorialContents(TutorialUtils::Contents::Buddy);
    }
    // Catches a level that is already due when the player arrives on the page, with no new feed
    // needed.
    CheckNextLevel();
}

void UIBuddy::Refresh() {
    const bool greeting = IsFirstGreeting();
    const bool growing = !IsMaxBuddyLevel();
    _levelLockText->SetText(Localize("Buddy_Lock_Message", CommonStaticValue::GetLevelUnlock2NdContent()));
    _textBuddyLevel->SetText(greeting  ? Localize("Menu_Buddy")
                             : growing ? Localize("Common_UnlockLevel_Info", GetUserBuddyLevel())
                                       : Localize("Buddy_FullyGrown"));

    _buddyFeedButton->SetNodeActive((greeting || growing) && !_isGrowingUp);
    // The greeting costs no feed item, so it can be pressed with none in hand.
    _buddyFeedButton->SetInteractable(greeting || IsHaveBuddyFeedItem());
    _feedIcon->SetActive(!greeting);
    _feedButtonText->SetText(greeting ? Localize("Buddy_Btn_Newbuddy")
                                      : ToString(ItemController::Amount(BuddyFeedItem)));

    _buddyFeedCount->SetNodeActive(growing && !_isGrowingUp);
    // The current row is read only below the highest level. With 3 fed of a CondStar of 10, the
    // text is "3/10" and the slider stands at 0.3.
    if (growing) {
        const std::int64_t fed = ItemController::Amount(BuddyConsumeFeedItem);
        _feedCountText->SetText(Format("{0}/{1}", fed, CurrentRow()->CondStar));
        _buddyFeedCount->SetNormalizedValue(static_cast<float>(fed) / static_cast<float>(CurrentRow()->CondStar));
    }
    ModelFactory::CreateOrGet<MenuRedDotModel>()->GetRedDotModel(_screenIndex).SetValue(IsLevelUpInReach());
}

void UIBuddy::Press() {
    if (_isBlockFeedButton) return;
    if (const auto body = _buddyController->Body()) body->emoji->SwitchOff();
    // The new id belongs to this press alone. If it becomes 5, the release makes it 6 and the loop
    // that was given 5 stops at its next check.
    RunTask(IsFirstGreeting() ? GrowUp(true) : FeedWhileHeld(++_pressId));
}

void UIBuddy::Release() {
    ++_pressId;
    if (const auto body = _buddyController->Body()) body->emoji->Restart();
}

Task<> UIBuddy::FeedWhileHeld(int pressId) {
    // The first feed happens before any wait, so a short tap feeds exactly once.
    if (!co_await UseStarPoint()) co_return;
    co_await Delay(HoldSeconds);
    while (pressId == _pressId) {
        // Created before the feed and awaited after it, so a round cannot be shorter than this
        // delay even when saving is instant.
        Task<> pace = Delay(ShortestFeedSeconds);
        if (!co_await UseStarPoint()) co_return;
        co_await std::move(pace);
    }
}

Task<bool> UIBuddy::UseStarPoint() {
    // TryUseItem comes last because it spends the item; the earlier checks must be able to refuse
    // without costing anything.
    if (_isBlockFeedButton || IsMaxBuddyLevel() || IsLevelUpDue() || !ItemController::TryUseItem(BuddyFeedItem, 1))
        co_return false;
    ItemController::ChangeItem(ItemData(BuddyConsumeFeedItem, 1));
    // Saved only after both counts have changed, so the spent item and the consumed one are stored
    // together.
    co_await GameService::SaveAllData();

    // Without a body there is no mouth to fly to, so only the animation is skipped and the feed
    // still counts.
    if (const auto body = _buddyController->Body())
        _buddyBezireScript->GenerateStarIcon(_feedIcon->WorldPosition(), body->mouth->WorldPosition());
    Report(&IGameEvents::LogItemTrace, "buddy_feed");
    CheckNextLevel();
    co_return true;
}

void UIBuddy::CheckNextLevel() {
    if (!_isBlockFeedButton && IsLevelUpDue()) RunTask(GrowUp(false));
}

Task<> UIBuddy::GrowUp(bool isGreeting) {
    TouchBlock touches;
    _isBlockFeedButton = _isGrowingUp = true;
    // Ends a hold that is still running, so that it does not resume feeding after the level-up.
    ++_pressId;
    Refresh();
    // Runs on every way out, including the early return at the highest level, so the button does
    // not stay blocked.
    const ScopeExit unblock([this] {
        _isBlockFeedButton = _isGrowingUp = false;
        if (IsAlive()) Refresh();
    });

    if (isGreeting) {
        BuddyLevelUp();
    } else {
        // Lets the stars still in flight arrive before the growth is played.
        co_await WaitUntil([this] { return !_buddyBezireScript->IsProgressFeed(); });
        if (const auto body = _buddyController->Body()) co_await body->ActiveGrowUp(_buddyGrowUpSoundString);
    }
    if (IsMaxBuddyLevel()) co_return;

    // Rolled first, so that a faulty box costs no level.
    const int boxId = CurrentRow()->RewardBoxId;
    const std::vector<ItemData> contents = BoxRewardUtils::GetBoxRewardItem(boxId);
    BuddyLevelUp();
    const std::vector<ItemData> granted = RewardHelper::GetReward(contents);
    // One save covers the new level, the cleared count and the box's contents, and it is done
    // before the box is shown.
    co_await GameService::SaveAllData();
    co_await _buddyController->RefreshBuddyObjController();
    // Touches are blocked through the growth and the save, and given back here because the player
    // has to deal with the popup.
    touches.Release();

    const auto popup = PopupController::CreatePopup<UIRewardBoxPopupController>();
    popup->SettingBoxType(boxId);
    popup->SettingRewardItems(granted);
    popup->StartReward();
    // Back behind the box, though still not to be pressed until it closes.
    _isGrowingUp = false;
    Refresh();
    co_await popup->AwaitResult();
}

}  // namespace Orvane::UI
