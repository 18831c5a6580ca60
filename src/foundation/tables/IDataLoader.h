#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "foundation/csv/ValueType.h"

namespace Orvane::Brel {

/// A source of tables.
class IDataLoader {
public:
    virtual ~IDataLoader() = default;

    /// The rows of the table `name` in their order, as a new vector of the type `listType`. May answer null.
    virtual Task<std::shared_ptr<void>> LoadRows(std::string name, const ValueType* listType) = 0;

    template <Described TData>
    Task<std::shared_ptr<std::vector<TData>>> Load(std::string name) {
        const auto rows = co_await LoadRows(std::move(name), &ValueTypeOf<std::vector<TData>>());
        co_return std::static_pointer_cast<std::vector<TData>>(rows);
    }
};

}  // namespace Orvane::Brel
