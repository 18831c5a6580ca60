#pragma once

#include "engine/render/Frame.h"

namespace Orvane {

/// Draws a frame on the processor by the rules of a graphics card: pixel centres, no seam and no overlap between
/// neighbouring triangles, bilinear filtering. SDL's own software renderer rounds corners to whole pixels and does not
/// filter, which no screenshot would survive.
Bitmap Rasterise(const Frame& frame);

}  // namespace Orvane
