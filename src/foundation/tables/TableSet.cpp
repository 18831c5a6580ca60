/*
 * Derives a table's source name from its row type: ItemListData becomes ItemList.
 */
#include "foundation/tables/TableSet.h"

#include "engine/core/Strings.h"

namespace Orvane::Brel {

std::string TableSet::Table::Name() const {
    return Strings::Replace(RowType().Name(), "Data", "");
}

}  // namespace Orvane::Brel
