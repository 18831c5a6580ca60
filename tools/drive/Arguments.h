#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Orvane::Drive {

/// A step of a script that could not be done.
class StepError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What a command points at: a node's name, or a "visible text" in quotes. In both, * stands for any characters.
struct Target {
    std::string pattern;
    bool isText = false;

    /// As it was written.
    std::string ToString() const { return isText ? '"' + pattern + '"' : pattern; }
};

/// The words of one line, taken from the left. Each operation throws StepError when its word is missing or unfit.
class Arguments {
public:
    explicit Arguments(std::string_view line) : _rest(line) { SkipBlanks(); }

    /// Nothing is left but, perhaps, a comment.
    bool IsEmpty() const { return _rest.empty() || _rest.front() == '#'; }
    /// One word, or what stands between quotes.
    std::string Word() { return NextTarget().pattern; }
    Target NextTarget();
    float Number();
    float NumberOr(float fallback) { return IsEmpty() ? fallback : Number(); }
    int Integer();
    /// The rest of the line as it stands, or what stands between quotes.
    std::string Rest();

private:
    void SkipBlanks();

    std::string_view _rest;
};

}  // namespace Orvane::Drive
