/*
 * Shows whether the daily reward is due and counts down to the next day. OnCreate decides once
 * whether the icon is unlocked, and a locked icon skips the refresh, the countdown and the popup.
 * RefreshUI sets both the dot and the end of the countdown; it runs when the icon is enabled, when
 * the countdown has run out and after the popup closes.
 */
#include "lobby/events/UIDailyRewardIconView.h"

#include "analytics/events/EventLogManager.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "lobby/events/AttendancePopup.h"
#include "services/common/CommonStaticValue.h"
#include "services/common/TimeExtensions.h"
#include "services/localisation/LocalizationManager.h"
#include "services/records/DataStorageManager.h"
#include "services/records/PlayerRecords.h"
#include "services/rules/DailyRules.h"
#include "services/screens/ToastMessage.h"

namespace Orvane::UI {

ORVANE_COMPONENT(UIDailyRewardIconView, Component, _btnClick, _textRemainTomorrow, _textLimitLevel, _objRedDot,
                 _objLimitLevel)

void UIDailyRewardIconView::OnCreate() {
    _btnClick->onClick.Connect(this, &UIDailyRewardIconView::OnClickEvent);
    _isUnlocked = DailyRewardUtils::IsCanLimitLevel();
    _objLimitLevel->SetActive(!_isUnlocked);
    _objRedDot->SetActive(false);
    SubscribeLocalizedText(*_textLimitLevel, [] {
        return Localize("DailyReward_Level_Lock", CommonStaticValue::GetLevelUnlockDailyReward());
    });
    if (!_isUnlocked) return;
    EventLogManager::Instance().AFEventUnlockDailyReward();
    // No reward is ever due without a record.
    PlayerRecord<UserDailyRewardData>();
}

void UIDailyRewardIconView::OnEnable() {
    // The reward may have been taken on another page.
    if (_isUnlocked) RefreshUI();
}

void UIDailyRewardIconView::Update() {
    if (!_isUnlocked) return;
    const TimeSpan remaining = _tomorrowDateTime - Clock::Now();
    _textRemainTomorrow->SetText(TimeExtensions::ToTimeStringThree(remaining));
    // Past midnight this moves the target on by a day and looks again whether a reward is due.
    if (remaining < TimeSpan::Zero()) RefreshUI();
}

void UIDailyRewardIconView::RefreshUI() {
    // Midnight after the user's current date: at 22:30 on the 3rd, the start of the 4th.
    _tomorrowDateTime = DailyRewardUtils::GetUserLocalTime().Date().AddDays(1);
    _objRedDot->SetActive(DailyRewardUtils::IsCanDailyReward());
}

Task<> UIDailyRewardIconView::OnClickEvent() {
    if (!_isUnlocked)
        co_return ToastMessage::Message(Localize("Toast_Item_Locked", CommonStaticValue::GetLevelUnlockDailyReward()));
    co_await PopupController::CreatePopup<UIDailyRewardPopupController>()->AwaitResult();
    // The popup may have paid the reward out, so the dot is read again.
    RefreshUI();
}

}  // namespace Orvane::UI
