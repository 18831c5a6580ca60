#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

/// A command line that makes no sense.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A program's arguments. Each operation takes away what it has read, and throws UsageError when that is incomplete.
class CommandLine {
public:
    explicit CommandLine(std::vector<std::string> words) : _words(std::move(words)) {}

    bool Flag(std::string_view name) { return std::erase(_words, name) > 0; }
    /// The word after `name`.
    std::optional<std::string> Value(std::string_view name);
    /// The first word that is left once the options have been read.
    std::string Operand(std::string_view meaning);
    bool IsEmpty() const { return _words.empty(); }
    void ExpectEnd() const;

private:
    std::vector<std::string> _words;
};

/// The body of a `main`: an error becomes one line and an exit status, 2 for wrong usage and 1 for anything else. A
/// write past the limit of a file's size fails, rather than ending the program.
int RunProgram(std::string_view name, int count, char** words, void (*run)(CommandLine&));

}  // namespace Orvane
