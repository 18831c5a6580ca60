/*
 * Turns each failed cell or row into a message and stores it with the line last given to
 * SetLine(). Recording never throws for a bad value, so the caller can go on to later cells;
 * ThrowIfHasValues() then raises one exception for the whole list.
 */
#include "foundation/csv/InvalidValueCapture.h"

#include <fmt/format.h>

#include "foundation/csv/StringResources.h"

namespace Orvane::Brel {

void InvalidValueCapture::TryParseFailed(std::string_view path, std::string_view type, std::string_view value) {
    _errors.push_back({_line, fmt::format(StringResources::TryParseFailed, path, type, value)});
}

void InvalidValueCapture::EnumParseFailed(std::string_view path, std::string_view type, std::string_view value) {
    _errors.push_back({_line, fmt::format(StringResources::EnumTryParseFailed, path, type, value)});
}

void InvalidValueCapture::OutOfRange(std::string_view path, std::string_view value, std::string_view min,
                                     std::string_view max) {
    _errors.push_back({_line, fmt::format(StringResources::ValueOutOfRange, path, value, min, max)});
}

// Concerns the row as a whole, so it takes no column path.
void InvalidValueCapture::WrongCellCount(std::size_t count, std::size_t expected) {
    _errors.push_back({_line, fmt::format("the row has {} cells, but the header needs {}", count, expected)});
}

void InvalidValueCapture::ThrowIfHasValues() const {
    if (_errors.empty()) return;
    // The text has the headline, then one line for each problem in the order recorded. Line
    // numbers are not added to it; they travel in _errors.
    std::string message = fmt::format("{}\n", StringResources::InvalidValuesExceptionHeadline);
    for (const CsvProblem& error : _errors) message += error.message + '\n';
    throw CsvInvalidValuesException(message, _errors);
}

}  // namespace Orvane::Brel
