/*
 * Turns the player's present state into reminders when the game pauses, and takes them back when
 * it resumes. InitNotification has to run first: it starts the notification layer, which refuses
 * other calls until then, and sets up the pause watch that drives the rest. A pause reads the
 * hearts and the weekly challenge afresh, and draws a random text for each reminder.
 */
#include "analytics/notifications/LocalNotificationManager.h"

#include <cmath>

#include "analytics/notifications/BrelNotificationManager.h"
#include "engine/core/Format.h"
#include "engine/core/FrameLoop.h"
#include "services/common/Well512.h"
#include "services/items/ItemModel.h"
#include "services/localisation/LocalizationManager.h"
#include "services/records/PlayerOptions.h"
#include "services/rules/WeeklyChallengeManager.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane::LocalNotificationManager {
namespace {

namespace Notifications = Brel::BrelNotificationManager;

// Twenty hours, the delay used when no heart is missing and there is thus no recharge to wait for.
constexpr double FullHeartsSeconds = 72'000;
constexpr double LongTimeSeconds = 604'800;

// Ties the subscription to this object's life: the ScopedConnection drops it when destroyed, so
// the watch is kept as a Global rather than a local.
struct PauseWatch {
    ScopedConnection connection =
        FrameLoop::OnPause().Connect([](bool paused) { paused ? SendAllScheduled() : CancelAllScheduled(); });
};

struct Hearts {
    /// How many short of the amount at which recharging stops.
    std::int64_t missing = 0;
    // Whole seconds, cut towards zero; negative when the stored charge time already lies in the
    // past.
    double secondsToNext = 0;
    double secondsEach = 0;
};

std::optional<Hearts> ReadHearts() {
    const auto model = ItemModelFactory::TryGetCacheItemModel(EItem::Heart);
    if (!model) return std::nullopt;
    const ItemResourcesData& rules = Tables().ItemResources.At(EItem::Heart);
    const TimeSpan toNext = model->RemainChargeTime.Value().DateTime() - Clock::UtcNow();
    return Hearts{rules.ChargeMax - model->Amount(), std::trunc(toNext.TotalSeconds()),
                  static_cast<double>(rules.ChargeTime)};
}

/// One of the type's texts, by chance. A type without any is logged, and gives null.
const NotificationInfoData* GetRandomInfoData(NotificationType type) {
    std::vector<const NotificationInfoData*> rows;
    for (const NotificationInfoData& row : Tables().NotificationInfo.Values())
        if (row.Type == type) rows.push_back(&row);
    if (!rows.empty()) return rows[Well512::Next(0, static_cast<int>(rows.size()))];
    Log::Error(Format("NotificationInfo.csv에 Type이 {0}인 데이터가 없습니다.", type));
    return nullptr;
}

void Remind(const NotificationInfoData* row, std::string tag, double seconds) {
    if (row)
        Notifications::SendNotification(Localize(row->Title), Localize(row->Body), seconds, std::move(tag),
                                        Brel::NotificationType::Remind);
}

void Remind(NotificationType type, std::string tag, double seconds) {
    Remind(GetRandomInfoData(type), std::move(tag), seconds);
}

double SecondsUntilFull(const Hearts& hearts) {
    if (hearts.missing <= 0) return FullHeartsSeconds;
    // The next heart comes after secondsToNext, the others one full charge apart. With 3 missing,
    // 100 to the next and 600 each: 100 + 2 * 600 + 2 = 1302.
    return hearts.secondsToNext + static_cast<double>(hearts.missing - 1) * hearts.secondsEach + 2;
}

}  // namespace

void InitNotification() {
    Notifications::Initialize();
    Notifications::DefaultHeaderIcon() = "icon_0";
    Notifications::DefaultBodyIcon() = "icon_1";
    // Clears what an earlier run left scheduled or on display; it needs Initialize before it.
    CancelAllScheduled();
    Global<PauseWatch>();
}

void SendAllScheduled() {
    if (!PlayerOptions::NOTIFICATION.Get()) return;
    const std::optional<Hearts> hearts = ReadHearts();
    if (hearts) Remind(NotificationType::ChargeHeart, "Heart", SecondsUntilFull(*hearts));
    if (const auto& weekly = WeeklyChallengeManager::Instance(); weekly.HasWeeklyChallengeData()) {
        const double remaining = std::trunc(weekly.GetChallengeRemainTime().TotalSeconds());
        // The remainder was cut to whole seconds, so one more puts the reminder past the end: 99.7
        // becomes 99, then 100.
        Remind(NotificationType::WeeklyChallenge, "WeeklyChallenge", remaining + 1);
        Remind(NotificationType::LongTimeNoSee, "LongTimeNoSee", LongTimeSeconds);
    }
    if (!hearts) return;
    // Its text is drawn even when it is not sent, so that the draws of a pause do not hang on the hearts.
    const NotificationInfoData* firstHeart = GetRandomInfoData(NotificationType::FirstChargeHeart);
    // With just one missing, the next heart is also the last, and the ChargeHeart reminder covers
    // it.
    if (hearts->missing > 1) Remind(firstHeart, "HeartFirst", hearts->secondsToNext);
}

void CancelAllScheduled() {
    Notifications::CancelAllScheduledNotifications();
    Notifications::DismissAllDisplayedNotifications();
}

}  // namespace Orvane::LocalNotificationManager
