#pragma once

#include <string_view>

#include "foundation/csv/CsvExceptions.h"

namespace Orvane::Brel {

/// Collects the bad cells of one parse, so that a table fails once and names them all.
class InvalidValueCapture {
public:
    /// The line of the row being read.
    void SetLine(int line) { _line = line; }

    void TryParseFailed(std::string_view path, std::string_view type, std::string_view value);
    void EnumParseFailed(std::string_view path, std::string_view type, std::string_view value);
    void OutOfRange(std::string_view path, std::string_view value, std::string_view min, std::string_view max);
    void WrongCellCount(std::size_t count, std::size_t expected);

    /// Throws CsvInvalidValuesException when anything was recorded.
    void ThrowIfHasValues() const;

private:
    int _line = 0;
    std::vector<CsvProblem> _errors;
};

}  // namespace Orvane::Brel
