/*
 * Finds a table's text by its exact name and parses it into a new list for each call; an unknown
 * name throws instead of answering null.
 */
#include "foundation/tables/InMemoryDataLoader.h"

#include <stdexcept>

#include <fmt/format.h>

#include "foundation/csv/CsvConvert.h"

namespace Orvane::Brel {

Task<std::shared_ptr<void>> InMemoryDataLoader::LoadRows(std::string name, const ValueType* listType) {
    const auto text = GetContent(name);
    if (!text) throw std::invalid_argument(fmt::format("\"{}\" is not exists.", name));
    auto rows = listType->createList();
    CsvConvert::DeserializeInto(rows.get(), *listType, *text);
    co_return rows;
}

std::optional<std::string_view> InMemoryDataLoader::GetContent(std::string_view name) const {
    const auto found = _fileContentMap.find(name);
    if (found == _fileContentMap.end()) return std::nullopt;
    // The view points into the stored text and must not outlive the loader.
    return found->second;
}

}  // namespace Orvane::Brel
