#pragma once

#include <cstdint>

/// The game's WELL512 generator. It is seeded from `Random` at its first use, so a seed replays its draws too.
namespace Orvane::Well512 {

std::uint32_t Next();
/// From 0 up to but not including `maxValue`.
int Next(int maxValue);
/// From `minValue` up to but not including `maxValue`; `minValue` when there is nothing between them.
int Next(int minValue, int maxValue);

}  // namespace Orvane::Well512
