#pragma once

/// The reminders that call the player back: hearts, the end of the week's challenge, and a week without play. They
/// exist only while the game is in the background.
namespace Orvane::LocalNotificationManager {

/// The load hook. From now on a pause schedules the reminders and a resume withdraws them.
void InitNotification();
/// Does nothing while the player has notifications switched off.
void SendAllScheduled();
/// Also dismisses those on display.
void CancelAllScheduled();

}  // namespace Orvane::LocalNotificationManager
