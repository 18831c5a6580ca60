/*
 * Reads a script line word by word: NextTarget cuts a word or a quoted text off the front of
 * _rest, and the number readers parse what it returns.
 */
#include "Arguments.h"

#include <charconv>
#include <cmath>

#include "engine/core/Strings.h"

namespace Orvane::Drive {
namespace {

constexpr std::string_view Blanks = " \t\r";

template <class Number>
Number Parse(std::string_view word) {
    const std::string_view digits = word.substr(word.starts_with('+'));
    Number number{};
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    // The whole word must be a number, so 12x is refused; inf and nan do parse as floats and are
    // refused here.
    if (error != std::errc() || end != digits.end() || !std::isfinite(number))
        throw StepError("'" + std::string(word) + "' is not a number");
    return number;
}

}  // namespace

Target Arguments::NextTarget() {
    if (IsEmpty()) throw StepError("an argument is missing");
    const bool quoted = _rest.front() == '"';
    const std::size_t end = quoted ? _rest.find('"', 1) : std::min(_rest.find_first_of(Blanks), _rest.size());
    if (end == std::string_view::npos) throw StepError("a quote is not closed");

    // As a number, quoted is 1 and steps over the quotes: for "ab" the end is 3, so two characters
    // are taken from index 1 and four are removed.
    Target target{std::string(_rest.substr(quoted, end - quoted)), quoted};
    _rest.remove_prefix(end + quoted);
    SkipBlanks();
    return target;
}

float Arguments::Number() {
    return Parse<float>(Word());
}

int Arguments::Integer() {
    return Parse<int>(Word());
}

std::string Arguments::Rest() {
    return _rest.starts_with('"') ? Word() : Strings::TrimEnd(std::exchange(_rest, {}), Blanks);
}

void Arguments::SkipBlanks() {
    _rest.remove_prefix(std::min(_rest.find_first_not_of(Blanks), _rest.size()));
}

}  // namespace Orvane::Drive
