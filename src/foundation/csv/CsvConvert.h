#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/csv/CsvExceptions.h"
#include "foundation/csv/ValueType.h"

namespace Orvane::Brel {

enum class EMissingMemberHandling { ERROR, IGNORE };

struct CsvSerializerSettings {
    /// Whether columns without a header cell, and header cells without a column, fail the table.
    EMissingMemberHandling MissingMemberHandling = EMissingMemberHandling::ERROR;
    /// The header is the first line that begins with this name and a comma.
    std::string FirstColumnName = "Id";
    /// Header cells that begin with this are not read.
    std::string SkipColumnPrefix = "~";
    /// Also reports a bool cell that is neither true nor false, which is otherwise passed over.
    bool ReportBadBooleans = false;
};

/// Turns the text of a table into rows; docs/tables.md describes the format. Failures are CsvConvertExceptions.
namespace CsvConvert {

/// Appends the rows to `list`, a vector of the type `listType`.
void DeserializeInto(void* list, const ValueType& listType, std::string_view text,
                     const CsvSerializerSettings& settings = {});

template <Described T>
std::vector<T> DeserializeArray(std::string_view text, const CsvSerializerSettings& settings = {}) {
    std::vector<T> rows;
    DeserializeInto(&rows, ValueTypeOf<std::vector<T>>(), text, settings);
    return rows;
}

}  // namespace CsvConvert
}  // namespace Orvane::Brel
