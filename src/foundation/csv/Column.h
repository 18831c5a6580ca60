#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/csv/ValueType.h"

namespace Orvane::Brel {

class InvalidValueCapture;
struct CsvSerializerSettings;

/// One member of a row type as the CSV reader sees it. A class has its members as children and a list its element;
/// every other column is a leaf that converts one cell.
struct Column {
    /// The columns of `rowType`, references left out. Throws UnexpectedColumnTypeException for a member that no cell
    /// can fill, and for nested types that lead back to themselves.
    static std::vector<Column> Map(const ValueType& rowType);

    /// Stores a leaf's cell in `value`. Otherwise answers false, leaves `value` alone and records a bad cell.
    bool Convert(std::string_view cell, void* value, const CsvSerializerSettings& settings,
                 InvalidValueCapture& errors) const;

    /// The element of a list shares the list's field and path.
    const ValueType::Field* field = nullptr;
    const ValueType* type = nullptr;
    std::string path;
    CsvConstraint constraint;
    std::vector<Column> children;
};

}  // namespace Orvane::Brel
