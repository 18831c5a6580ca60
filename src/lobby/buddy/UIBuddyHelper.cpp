/*
 * Answers questions about the mascot's level from item amounts and the table row of that level.
 * Nothing is stored here, so an answer can change as soon as an item is spent or gained.
 */
#include "lobby/buddy/UIBuddyHelper.h"

#include "engine/core/Service.h"
#include "platform/Device.h"
#include "services/items/ItemController.h"
#include "services/records/PlayerOptions.h"
#include "services/tables/GameDataCenter.h"

namespace Orvane::UI::UIBuddyHelper {

using ItemController::Amount;
using namespace UIBuddyEnums;

int GetUserBuddyLevel() {
    return static_cast<int>(Amount(BuddyLevelItem));
}

const BuddyInfoData* CurrentRow() {
    return Tables().BuddyInfo.GetData(GetUserBuddyLevel());
}

bool IsFirstGreeting() {
    return GetUserBuddyLevel() <= 0;
}

bool IsMaxBuddyLevel() {
    const BuddyInfoData* row = CurrentRow();
    return !row || row->RewardBoxId <= 0;
}

bool IsHaveBuddyFeedItem() {
    return Amount(BuddyFeedItem) > 0;
}

bool IsLevelUpDue() {
    // The maximum test must come first: it also covers a missing row, which would be dereferenced
    // here.
    return !IsMaxBuddyLevel() && Amount(BuddyConsumeFeedItem) >= CurrentRow()->CondStar;
}

bool IsLevelUpInReach() {
    // With a CondStar of 10, 6 eaten and 4 at hand are enough here, but not for IsLevelUpDue.
    return !IsMaxBuddyLevel() && Amount(BuddyConsumeFeedItem) + Amount(BuddyFeedItem) >= CurrentRow()->CondStar;
}

void Vibrate() {
    if (PlayerOptions::VIBRATION.Get()) Service<Platform::IDevice>::Get().Vibrate();
}

}  // namespace Orvane::UI::UIBuddyHelper
