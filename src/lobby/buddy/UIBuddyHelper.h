#pragma once

#include "services/Identifiers.h"

namespace Orvane {
struct BuddyInfoData;
}

namespace Orvane::UI::UIBuddyEnums {

inline constexpr int BuddyFeedItem = EItem::BuddyPoint;
inline constexpr int BuddyLevelItem = EItem::Decopoint;
/// The food that has been eaten at the current level.
inline constexpr int BuddyConsumeFeedItem = 6031;

}  // namespace Orvane::UI::UIBuddyEnums

/// The rules of the mascot's level, on the player's live items.
namespace Orvane::UI::UIBuddyHelper {

int GetUserBuddyLevel();
/// Null before the first greeting and beyond the table.
const BuddyInfoData* CurrentRow();
bool IsFirstGreeting();
/// It has no box to give; also true before the first greeting.
bool IsMaxBuddyLevel();
bool IsHaveBuddyFeedItem();
/// It has eaten enough to grow.
bool IsLevelUpDue();
/// It would have, after the food at hand.
bool IsLevelUpInReach();

/// A haptic pulse, if the player wants them.
void Vibrate();

}  // namespace Orvane::UI::UIBuddyHelper
