#pragma once

#include "engine/core/DateTime.h"

/// Notices, by the device's clock, that the game is started on a new day.
namespace Orvane::NewDay {

/// Whole days from the last day that was counted to the local time `now`, which is counted if it is later. With no
/// such day it is 1.
int IsNextDay(DateTime now);
/// On a new day, has the board introduce every special block again.
void CheckDailyTutorial();

}  // namespace Orvane::NewDay
