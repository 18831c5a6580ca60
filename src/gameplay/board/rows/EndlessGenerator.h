#pragma once

#include "gameplay/board/rows/Row.h"

namespace Orvane {

/// Invents the row of an endless run's `line`, of which big blocks of the row before take `coveredCells`.
/// Rows grow fuller, tougher and more varied with the line.
Row GenerateEndlessRow(int line, int coveredCells, RandomSource& random);

/// The balls of a run whose first row is `firstLine`.
int EndlessBallCount(int firstLine);

}  // namespace Orvane
