#pragma once

#include <exception>
#include <source_location>
#include <string>
#include <string_view>

namespace Orvane::Brel {

/// The outcome of loading a table set.
struct LoadResult {
    bool Success = false;
    std::string WarningMessage;
    std::string ErrorMessage;

    bool HasWarning() const { return !WarningMessage.empty(); }
    explicit operator bool() const { return Success; }
};

/// Collects the error and warning lines of one load. Each line begins with the summary of the open section.
class DiagnasticReporter {
public:
    class [[nodiscard]] SectionGuard {
    public:
        explicit SectionGuard(DiagnasticReporter& reporter) : _reporter(reporter) {}
        SectionGuard(const SectionGuard&) = delete;
        ~SectionGuard() { _reporter._summary.clear(); }

    private:
        DiagnasticReporter& _reporter;
    };

    /// Sections do not nest: throws std::logic_error while another is open.
    SectionGuard BeginSection(std::string summary);

    void Warning(std::string_view message, std::source_location where = std::source_location::current());
    void Report(std::string_view message, std::source_location where = std::source_location::current());
    void Report(const std::exception& error);

    bool HasErrors() const { return !_errors.empty(); }
    /// All lines under their headline; empty when there are none.
    std::string WarningMessage() const;
    std::string ErrorMessage() const;

private:
    std::string Line(std::string_view message, std::source_location where) const;

    std::string _summary;
    std::string _warnings;
    std::string _errors;
};

}  // namespace Orvane::Brel
