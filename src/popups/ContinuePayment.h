#pragma once

#include <cstdint>

#include "engine/core/Task.h"

/// The two ways of paying to go on with a lost game.
namespace Orvane::UI::ContinuePayment {

/// Opens the shop first when the coins do not suffice. True when they have been spent.
Task<bool> WithCoins(std::int64_t price);
/// True when the advertisement was watched to its end.
Task<bool> WithAdvertisement();

/// For analytics, once the continue has been counted.
void LogCoins(std::int64_t price);
void LogAdvertisement();

}  // namespace Orvane::UI::ContinuePayment
