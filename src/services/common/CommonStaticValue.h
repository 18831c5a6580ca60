#pragma once

#include <string_view>
#include <vector>

/// The settings of the Common table. A missing row is no error: it reads as 0, an empty list or the stated default.
namespace Orvane::CommonStaticValue {

/// Any setting by its `CommonKey`.
int Value(std::string_view key, int whenMissing = 0);
std::vector<int> ArrayValue(std::string_view key);

// The stage level from which a feature appears.
int GetLevelUnlockSerialWin();
int GetLevelUnlockWeeklyChallenge();
int GetLevelUnlockDailyReward();
int GetLevelUnlock2NdContent();  ///< The mascot and the card game.
int GetLevelUnlock4ThContent();  ///< The daily challenge.
int GetLevelUnlockReview();
int GetLevelUnlockAdvertisement();  ///< Interstitials.
int GetLevelUnlockAdvertisementContinueGame();
int GetLevelUnlockAdvertisementAppOpen();
int GetLevelUnlockADPackLobby();   ///< The no-ads pack's icon.
int GetLevelUnlockAdDoublePack();  ///< The no-ads pack's offer.

/// The first entry is the number of levels between two offers of the no-ads pack.
std::vector<int> GetLevelUnlockAdDoublePackArrayValue();
/// The win counts at which a review is asked for again.
std::vector<int> GetLevelUnlockReviewArrayValue();

// The opportunities that are counted for one advertisement.
int GetValueInterstitialCycle();
int GetValueAppOpenCycle();

// Switches that are on without a row.
bool IsUseSerialWinBonus();
bool IsStageDifficultyInfoUseTable();
// Switches that are off without a row.
bool IsUseSerialWinReward();
bool IsStageDifficultyInfoUseProvider();

}  // namespace Orvane::CommonStaticValue
