#include "app/CommandLine.h"

#include <algorithm>
#include <csignal>
#include <cstdio>

#include <fmt/format.h>

namespace Orvane {

std::optional<std::string> CommandLine::Value(std::string_view name) {
    const auto option = std::ranges::find(_words, name);
    if (option == _words.end()) return std::nullopt;
    if (option + 1 == _words.end() || option[1].empty()) throw UsageError(fmt::format("{} needs a value", name));
    std::string value = std::move(option[1]);
    _words.erase(option, option + 2);
    return value;
}

std::string CommandLine::Operand(std::string_view meaning) {
    if (_words.empty()) throw UsageError(fmt::format("{} is missing", meaning));
    if (_words.front().starts_with("--")) ExpectEnd();
    std::string operand = std::move(_words.front());
    _words.erase(_words.begin());
    return operand;
}

void CommandLine::ExpectEnd() const {
    if (!_words.empty()) throw UsageError(fmt::format("unknown argument '{}'", _words.front()));
}

int RunProgram(std::string_view name, int count, char** words, void (*run)(CommandLine&)) {
    // A write past the size that the system allows a file fails as a write to a full disk does, and is handled so,
    // rather than ending the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        CommandLine line({words + std::min(count, 1), words + count});
        run(line);
        return 0;
    } catch (const UsageError& error) {
        fmt::print(stderr, "{0}: {1} (see {0} --help)\n", name, error.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return 1;
    }
}

}  // namespace Orvane
