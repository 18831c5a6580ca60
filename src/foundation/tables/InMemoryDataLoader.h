#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/tables/IDataLoader.h"

namespace Orvane::Brel {

/// Holds the text of each table and parses it anew whenever it is asked for. Its tasks are complete on return.
class InMemoryDataLoader : public IDataLoader {
public:
    using ContentMap = std::map<std::string, std::string, std::less<>>;

    explicit InMemoryDataLoader(ContentMap fileContentMap) : _fileContentMap(std::move(fileContentMap)) {}

    Task<std::shared_ptr<void>> LoadRows(std::string name, const ValueType* listType) override;
    std::optional<std::string_view> GetContent(std::string_view name) const;

private:
    ContentMap _fileContentMap;
};

}  // namespace Orvane::Brel
