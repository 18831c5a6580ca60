#pragma once

/// Asks players who have reached the review level to rate the game.
namespace Orvane::InAppReviewHandler {

/// Counts a won game. The count starts anew with every run.
void AddWinCount();
/// Asks if the player has never been asked, or the count of wins is one that the Common table lists. When the store
/// cannot show its own prompt, a dialog offers the game's store page.
void RateAndReview();

}  // namespace Orvane::InAppReviewHandler
