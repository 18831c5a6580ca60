#pragma once

#include <string>

namespace Orvane {
struct BallCollectionData;
}

/// What the player has of the balls and their collections.
namespace Orvane::UI::BallCollecting {

bool Owns(int ballId);
int OwnedCount();
int TotalCount();
/// The owned share in whole hundredths, cut down from single precision, as "(33%)".
std::string ShareText(int owned, int all);

bool IsAchieved(const BallCollectionData& collection);
bool IsClaimed(int collectionId);
/// Whether some collection is complete and has not been claimed.
bool HasClaimable();
/// Whether a claimed collection that gives the golden aim is switched on.
bool GivesGoldenAim();

}  // namespace Orvane::UI::BallCollecting
