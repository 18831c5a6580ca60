/*
 * Checks the reminders that a pause schedules and a resume withdraws, and the notification manager
 * beneath them with its list, channels and saved file. Requests go in through SendNotification,
 * and are then looked up by tag in the manager's own list or read from what the simulated platform
 * recorded. The manager has to be initialised before use and again after a restart, when it reads
 * its list back from disk. Due times are exact because the clock stands still between steps.
 */
#include <gmock/gmock.h>

#include "analytics/notifications/BrelNotificationManager.h"
#include "analytics/notifications/LocalNotificationManager.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "services/Identifiers.h"
#include "services/common/Well512.h"
#include "services/items/ItemModel.h"
#include "services/records/PlayerOptions.h"
#include "services/tables/GameDataCenter.h"
#include "support/services/PlayerTest.h"

namespace Orvane::Brel::BrelNotificationManager {
namespace {

using namespace testing;

class NotificationsTest : public PlayerTest {
protected:
    // Gives a copy of the listed entry, so changing it has no effect on the list until it is sent
    // again. Empty when no entry bears the tag.
    static std::optional<BrelNotification> Tagged(std::string_view tag) {
        return FindNotificationId([&](const BrelNotification& entry) { return entry.Tag == tag; });
    }

    /// The seconds after which each reminder of a pause is due.
    std::vector<double> RemindersWith(int hearts) {
        const auto model = ItemModelFactory::CreateOrGet(EItem::Heart);
        // Adds the difference, which may be negative, so the player holds exactly the wanted
        // number whatever an earlier call left.
        model->Add(hearts - model->Amount());
        // Fixes the next heart at 100 seconds from now, the base of the expected delays.
        model->RemainChargeTime.SetValue(Clock::UtcNow().AddSeconds(100));
        FrameLoop::SetPaused(true);
        std::vector<double> delays;
        for (const auto& entry : Recorded().scheduledNotifications)
            delays.push_back((entry.fireTime - Clock::Now()).TotalSeconds());
        // Resuming must empty the schedule; otherwise the next call would count these reminders
        // again.
        FrameLoop::SetPaused(false);
        EXPECT_THAT(Recorded().scheduledNotifications, IsEmpty());
        return delays;
    }
};

TEST_F(NotificationsTest, APauseSchedulesTheHeartRemindersAndAResumeWithdrawsThem) {
    LocalNotificationManager::InitNotification();
    const ItemResourcesData& rules = Tables().ItemResources.At(EItem::Heart);
    // With three missing, the first heart comes after 100 seconds and the last after two more full
    // charges, with 2 seconds added to the full reminder. With one missing, the first heart is
    // also the last, so only the full reminder at 102 remains. Full hearts give a single reminder
    // after 72,000 seconds, which is 20 hours.
    EXPECT_THAT(RemindersWith(rules.ChargeMax - 3), UnorderedElementsAre(100 + 2 * rules.ChargeTime + 2, 100));
    EXPECT_THAT(RemindersWith(rules.ChargeMax - 1), ElementsAre(102));
    EXPECT_THAT(RemindersWith(rules.ChargeMax), ElementsAre(72'000));
    PlayerOptions::NOTIFICATION.Set(false);
    EXPECT_THAT(RemindersWith(0), IsEmpty());
}

TEST_F(NotificationsTest, APauseDrawsTheFirstHeartsTextWhetherOrNotItIsSent) {
    // The draws that follow a pause are the same whether the first-heart reminder went out or not.
    const auto drawAfterPauseWith = [&](int missingHearts) {
        // Both runs start from the same seed, so the number drawn at the end agrees only if the
        // pause used up equally many draws. One missing heart sends no first-heart reminder, three
        // do.
        Random::Seed(7);
        Restart();
        LocalNotificationManager::InitNotification();
        RemindersWith(Tables().ItemResources.At(EItem::Heart).ChargeMax - missingHearts);
        return Well512::Next();
    };
    EXPECT_EQ(drawAfterPauseWith(1), drawAfterPauseWith(3));
}

TEST_F(NotificationsTest, SendingUnderAListedIdReplacesThatEntry) {
    // Using the manager before Initialize is a logic error, not a silent no-op.
    EXPECT_THROW(CancelAllScheduledNotifications(), std::logic_error);
    Initialize();
    const int id = SendNotification("Title", "Body", 60, "old", NotificationType::Remind);
    std::optional<BrelNotification> listed = Tagged("old");
    if (!listed) FAIL() << "not listed";
    BrelNotification changed = *listed;
    EXPECT_TRUE(changed.ShowInForeground);
    changed.Tag = "new";
    // The copy still carries its id, so this replaces the entry. The unknown channel falls back to
    // "brel_channel", as the group below shows.
    EXPECT_EQ(SendNotification(changed, "no such channel"), id);
    EXPECT_FALSE(Tagged("old"));
    listed = Tagged("new");
    if (!listed) FAIL() << "not listed under the new tag";
    EXPECT_EQ(listed->Group, "brel_channel");
    EXPECT_EQ(Recorded().scheduledNotifications.size(), 1u);
}

TEST_F(NotificationsTest, ARequestCanBeDueInSecondsAndACopyAgainLater) {
    // A double is read as seconds from now, while the restart test below passes a point in time to
    // the same parameter.
    const BrelNotification inAMinute("Title", "Body", 60.0, "tag");
    EXPECT_EQ(inAMinute.DeliveryTime, Clock::Now().AddSeconds(60));
    // The new delay counts from now and not from the first delivery time: 120 seconds, not 180.
    const BrelNotification again(inAMinute, 120);
    EXPECT_EQ(std::tie(again.Title, again.Body, again.Tag), std::tie(inAMinute.Title, inAMinute.Body, inAMinute.Tag));
    EXPECT_EQ(again.DeliveryTime, Clock::Now().AddSeconds(120));
}

TEST_F(NotificationsTest, AChannelOfAnIdANameAndADescriptionPopsUpWithABadge) {
    Initialize();
    // Only id, name and description are given, so the values checked below are the defaults of
    // such a channel; the manager's own channel has a lower importance.
    EXPECT_TRUE(CreateChannel({"news", "News", "What is new"}));
    const Platform::NotificationChannel& news = Recorded().channels.at("news");
    EXPECT_EQ(news.importance, Platform::NotificationImportance::High);
    EXPECT_EQ(news.visibility, Platform::LockScreenVisibility::Public);
    EXPECT_TRUE(news.showsBadge);
    EXPECT_TRUE(news.vibrates);
    EXPECT_FALSE(news.bypassesDoNotDisturb);
    EXPECT_EQ(Recorded().channels.at("brel_channel").importance, Platform::NotificationImportance::Default);
    // An id already in use is refused, and the first channel keeps its name.
    EXPECT_FALSE(CreateChannel({"news", "Other", "Other"}));
    EXPECT_EQ(Recorded().channels.at("news").name, "News");
}

TEST_F(NotificationsTest, TheListOutlastsARestartWithoutWhatIsDueOrCutOff) {
    Initialize();
    // Over 255 characters, so a length kept in one byte could not describe it.
    const std::string longBody(300, 'x');
    SendNotification("Title", "Body", 60, "due", NotificationType::Default);
    BrelNotification tomorrow("", longBody, Clock::Now().AddDays(1), "kept");
    tomorrow.BadgeNumber = 4;
    SendNotification(tomorrow, "");
    SendNotification("Title", "Body", 9000, "cut", NotificationType::Default);
    const auto file = DataFolder() / "brel.nt";
    // Cutting five bytes damages only the entry sent last, which is why "cut" is sent after the
    // other two.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 5);
    // One hour passes the 60-second entry but not the one at 9000 seconds, so "cut" can be missing
    // only because of the shortened file.
    TestClock().Advance(TimeSpan::FromHours(1));
    Restart();
    Initialize();
    EXPECT_FALSE(Tagged("due"));
    EXPECT_FALSE(Tagged("cut"));
    const std::optional<BrelNotification> kept = Tagged("kept");
    if (!kept) FAIL() << "lost";
    EXPECT_EQ(kept->Body, longBody);
    EXPECT_EQ(kept->BadgeNumber, 4);
}

}  // namespace
}  // namespace Orvane::Brel::BrelNotificationManager
