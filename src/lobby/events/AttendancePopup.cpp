/*
 * Shows a week of attendance rewards and pays out the one that is due. Initialize decides whether
 * the streak goes on or starts at 0, and ShowWeek then fills the slots and connects the button of
 * the due day alone. A tap grants the reward, advances the streak, saves, and only then plays a
 * box reveal. The count in the player's record drives it all: it selects the week, the table row
 * and the look of each slot.
 */
#include "lobby/events/AttendancePopup.h"

#include "analytics/events/EventLogManager.h"
#include "engine/core/Wait.h"
#include "engine/render/Text.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "lobby/events/BoxReveal.h"
#include "services/boxes/BoxRewardUtils.h"
#include "services/flow/GameService.h"
#include "services/localisation/LocalizationManager.h"
#include "services/records/DataStorageManager.h"
#include "services/records/PlayerRecords.h"
#include "services/rules/DailyRules.h"
#include "services/screens/SystemPopupController.h"
#include "services/screens/ToastMessage.h"
#include "services/screens/TouchBlock.h"
#include "services/tables/GameDataCenter.h"
#include "widgets/items/ItemIconController.h"

namespace Orvane::UI {
namespace {

/// Writing every record takes milliseconds, so a save that nothing waits for is left to the next frame: the popup's
/// first stays quick. Were it lost, the next opening would start the streak anew all the same.
Task<> SaveAfterThisFrame() {
    co_await NextFrame();
    co_await GameService::SaveAllData();
}

}  // namespace

ORVANE_COMPONENT(UIDailyRewardSlotView, Component, itemIcon, btnReward, _textDay, _anim)
ORVANE_COMPONENT(UIDailyRewardPopupView, PopupView, listDailyRewardSlot)

AttendanceWeek AttendanceWeek::For(int dailyCount, bool isDue) {
    // With 7 days claimed and the next one due, the focus is 7 and days 8 to 14 show. With 7
    // claimed and nothing due, it is 6, and the completed days 1 to 7 stay.
    const int focus = isDue || dailyCount == 0 ? dailyCount : dailyCount - 1;
    return {focus - focus % Days};
}

void UIDailyRewardSlotView::SetDay(int day) {
    _textDay->SetText(Localize("DailyReward_Day", day));
}

void UIDailyRewardSlotView::ChangeState(DailyRewardState state) {
    switch (state) {
        case DailyRewardState::Normal: return _anim->Play("AttendListView");
        case DailyRewardState::CanReward: return _anim->Play("AttendListView_Today");
        case DailyRewardState::Rewarded: return _anim->Play("AttendListView_Past");
    }
}

void UIDailyRewardPopupController::Initialize(PopupView& view) {
    PopupController::Initialize(view);
    // The message does not stop the popup, which still opens and shows its week.
    if (DailyRewardUtils::GetUserLocalTime() == DateTime::MinValue())
        ToastMessage::Message(Localize("Toast_Not_Networking"));

    auto& record = PlayerRecord<UserDailyRewardData>();
    const bool isDue = DailyRewardUtils::IsCanDailyReward();
    if (isDue && !DailyRewardUtils::IsSerialDailyReward()) {
        // Reset before ShowWeek, so that the popup opens on the first week with day 1 to claim.
        record.dailyCount = 0;
        SaveAfterThisFrame().Detach();
    }
    ShowWeek(record.dailyCount, isDue);
}

void UIDailyRewardPopupController::ShowWeek(int dailyCount, bool isDue) {
    const AttendanceWeek week = AttendanceWeek::For(dailyCount, isDue);
    const auto icon = ControllerFactory::Create<ItemIconController>();
    for (int index = 0; const auto& slot : GetView<UIDailyRewardPopupView>().listDailyRewardSlot) {
        // Rows repeat after 28 days while the label counts on: with 28 days before the week, slot
        // 3 reads row 3 but is labelled day 32.
        const DailyRewardData* row = Tables().DailyReward.GetData(week.TableId(index));
        if (!row) return Log::Error(Format("DailyReward [{0}] table data is null", week.TableId(index)));
        const int day = week.daysBefore + index++;
        slot->SetDay(day + 1);
        // A day that gives a box leaves the slot's item icon as it is.
        if (row->RewardBoxId == NoBox) {
            icon->Initialize(*slot->itemIcon);
            icon->SetItem(ItemData(row->Reward.ItemId, row->Reward.ItemValue));
        }
        // Days count from 0 here. With a count of 9 and a reward due, the slot labelled day 10 can
        // be claimed, days 8 and 9 are past and days 11 to 14 are still to come.
        if (day == dailyCount && isDue) {
            slot->ChangeState(DailyRewardState::CanReward);
            slot->btnReward->onClick.Connect(this, [this, slot] { return OnClickDailyReward(slot); });
        } else {
            // Today's slot also lands here when nothing is due, and then looks like a coming day.
            slot->ChangeState(day < dailyCount ? DailyRewardState::Rewarded : DailyRewardState::Normal);
        }
    }
}

Task<> UIDailyRewardPopupController::OnClickDailyReward(Handle<UIDailyRewardSlotView> slot) {
    // The button stays connected after a claim, and time may have passed since the popup opened,
    // so the rule is asked again on each tap.
    if (!DailyRewardUtils::IsCanDailyReward()) co_return;
    auto& record = PlayerRecord<UserDailyRewardData>();
    // The count itself never wraps: the 29th claim finds 28 and takes row 0 again.
    const DailyRewardData* row = Tables().DailyReward.GetData(record.dailyCount % AttendanceWeek::CycleDays);
    if (!row) co_return SystemPopupController::Alert(Localize("Table error"), "", "Ok", false).Detach();

    // Holds off touches while the reward is granted and saved. It is released before the reveal,
    // and its scope ends it if something throws earlier.
    TouchBlock block;
    // A box id that the box table does not know falls back to the row's plain item.
    const int boxId = Tables().BoxInfo.GetData(row->RewardBoxId) ? row->RewardBoxId : NoBox;
    const std::vector<ItemData> rewards = boxId == NoBox
                                              ? std::vector{ItemData(row->Reward.ItemId, row->Reward.ItemValue)}
                                              : BoxRewardUtils::GetBoxRewardItem(boxId);
    EventLogManager::Instance().AddItemTraceCacheItem(rewards);
    std::vector<ItemData> shown = GrantForReveal(rewards);
    EventLogManager::Instance().LogItemTrace("daily_reward");
    record.lastRewardedDateTime = DailyRewardUtils::GetUserLocalTime();
    record.dailyCount = record.dailyCount + 1;
    // Reward, date and count are saved before the reveal, so leaving during the animation loses
    // none of them.
    co_await GameService::SaveAllData();
    block.Release();
    if (boxId != NoBox) co_await RevealBox(boxId, std::move(shown));
    slot->ChangeState(DailyRewardState::Rewarded);
}

}  // namespace Orvane::UI
