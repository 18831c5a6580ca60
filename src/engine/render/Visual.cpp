/*
 * Each Describe lists its base's fields before its own, so a Graphic offers enabled, the two
 * sorting fields and then its three, while SetSortingLayer parses names through ParseFieldAs.
 */
#include "engine/render/Visual.h"

#include "engine/scene/Fields.h"

namespace Orvane {

void Visual::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("sortingLayer", sortingLayer);
    fields.Add("sortingOrder", sortingOrder);
}

void Visual::SetSortingLayer(std::string_view name) {
    sortingLayer = ParseFieldAs<SortingLayer>(name);
}

void Graphic::Describe(Fields& fields) {
    Visual::Describe(fields);
    fields.Add("color", color);
    fields.Add("additive", additive);
    fields.Add("raycastTarget", raycastTarget);
}

}  // namespace Orvane
