#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace Orvane::Brel {

/// One thing wrong with a table text.
struct CsvProblem {
    int line = 0;  ///< As an editor counts it; 0 when the problem has no place in the text.
    std::string message;
};

/// Any failure of the CSV reader.
class CsvConvertException : public std::runtime_error {
public:
    explicit CsvConvertException(const std::string& message, int line = 0)
        : std::runtime_error(message), _problems{{line, message}} {}
    CsvConvertException(const std::string& message, std::vector<CsvProblem> problems)
        : std::runtime_error(message), _problems(std::move(problems)) {}

    const std::vector<CsvProblem>& Problems() const { return _problems; }

private:
    std::vector<CsvProblem> _problems;
};

/// No line begins with the first column's name.
class CsvNotFoundHeaderRowException : public CsvConvertException {
    using CsvConvertException::CsvConvertException;
};

/// The row type has a member that no column can fill.
class UnexpectedColumnTypeException : public CsvConvertException {
    using CsvConvertException::CsvConvertException;
};

/// The header and the row type do not name the same columns.
class CsvMissingMemberException : public CsvConvertException {
    using CsvConvertException::CsvConvertException;
};

/// Lists every bad cell of a table.
class CsvInvalidValuesException : public CsvConvertException {
    using CsvConvertException::CsvConvertException;
};

}  // namespace Orvane::Brel
