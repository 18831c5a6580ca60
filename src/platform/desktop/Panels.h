#pragma once

#include <functional>
#include <string>

#include "engine/core/Task.h"
#include "platform/AdNetwork.h"

/// What a phone would draw over the game: the templates under Platform/, on a canvas above all others. They take
/// input through a touch block and at time scale 0, and the back key closes them without reaching the game. Ending
/// a task removes its panel.
namespace Orvane::Platform::Panels {

/// True when it stayed for as long as a reward asks.
Task<bool> ShowAd(AdFormat format, std::function<void()> onClick);
/// Stays until its task is ended. `place` is its position between the screen's corners: 0 0 bottom left, 1 1 top right.
Task<> ShowBanner(Vec2 place, std::function<void()> onClick);
/// True when the player buys.
Task<bool> OfferPurchase(std::string_view title, std::string_view price);
Task<> AskForReview();
/// True when the player allows personalised advertisements.
Task<bool> AskForConsent();

}  // namespace Orvane::Platform::Panels
