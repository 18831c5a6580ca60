/*
 * Builds both lookups of a table once and then only reads them, which is why copies can share one
 * state. The constructor fills a local state and publishes it only if no key occurred twice. An
 * index made without rows has no state at all, which the lookups and Rows answer like an empty
 * table. The At overloads go through Find and turn its null into an exception.
 */
#include "foundation/tables/DataContainer.h"

#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

namespace Orvane::Brel {

struct RowIndex::State {
    // Never read here; it only holds the memory that the raw pointers below refer to. The
    // constructor fills this member and the next by position, so their order matters.
    std::shared_ptr<const void> owner;
    std::vector<const ITableData*> rows;
    std::unordered_map<int, const ITableData*> byId;
    // The keys are copies, since a row's PostLoad may still change the row.
    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    std::unordered_map<std::string, const ITableData*, TextHash, std::equal_to<>> byStringId;
};

RowIndex::RowIndex(std::vector<const ITableData*> rows, std::shared_ptr<const void> owner) {
    auto state = std::make_shared<State>(std::move(owner), std::move(rows));
    std::vector<std::string> duplicates;
    for (const ITableData* row : state->rows) {
        // A taken key keeps its first row, and the loop goes on so that one exception can name
        // every duplicate. Rows with Ids 1, 2, 2 and distinct StringIds give "duplicate key.
        // Id:2".
        if (!state->byId.emplace(row->Id, row).second) duplicates.push_back(fmt::format("Id:{}", row->Id));
        if (!state->byStringId.emplace(row->StringId, row).second) duplicates.push_back("StringId:" + row->StringId);
    }
    if (!duplicates.empty()) throw std::invalid_argument(fmt::format("duplicate key. {}", fmt::join(duplicates, ", ")));
    _state = std::move(state);
}

std::span<const ITableData* const> RowIndex::Rows() const {
    if (!_state) return {};
    return _state->rows;
}

const ITableData* RowIndex::Find(int id) const {
    if (!_state) return nullptr;
    const auto found = _state->byId.find(id);
    return found == _state->byId.end() ? nullptr : found->second;
}

const ITableData* RowIndex::Find(std::string_view stringId) const {
    if (!_state) return nullptr;
    const auto found = _state->byStringId.find(stringId);
    return found == _state->byStringId.end() ? nullptr : found->second;
}

const ITableData& RowIndex::At(int id, std::string_view table) const {
    if (const ITableData* row = Find(id)) return *row;
    throw std::out_of_range(fmt::format("{} has no row with Id {}", table, id));
}

const ITableData& RowIndex::At(std::string_view stringId, std::string_view table) const {
    if (const ITableData* row = Find(stringId)) return *row;
    throw std::out_of_range(fmt::format("{} has no row with StringId \"{}\"", table, stringId));
}

}  // namespace Orvane::Brel
