/*
 * Registers the marker component, which adds no fields of its own.
 */
#include "engine/render/Overlaps.h"

#include "engine/scene/Fields.h"

namespace Orvane {

ORVANE_REGISTER(Overlaps)

}  // namespace Orvane
