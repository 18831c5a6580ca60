/*
 * Appends finished lines to one text for warnings and one for errors, each line starting with the
 * current section summary. BeginSection sets the summary and the guard's destructor clears it, so
 * a guard must be gone before the next section begins.
 */
#include "foundation/tables/DiagnasticReporter.h"

#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

namespace Orvane::Brel {

DiagnasticReporter::SectionGuard DiagnasticReporter::BeginSection(std::string summary) {
    // An empty summary stands for "no section open", so callers have to pass a text.
    if (!_summary.empty())
        throw std::logic_error(fmt::format("duplicated guard in same thread!. cur:{}, new:{}", _summary, summary));
    _summary = std::move(summary);
    return SectionGuard(*this);
}

void DiagnasticReporter::Warning(std::string_view message, std::source_location where) {
    _warnings += Line(message, where);
}

void DiagnasticReporter::Report(std::string_view message, std::source_location where) {
    _errors += Line(message, where);
}

// An exception carries no source position, so its line ends after the message, while Line adds
// file name and line.
void DiagnasticReporter::Report(const std::exception& error) {
    _errors += fmt::format("{}{}\n", _summary, error.what());
}

std::string DiagnasticReporter::WarningMessage() const {
    return _warnings.empty() ? std::string() : "TemplateLoaderWarning!. \n" + _warnings;
}

std::string DiagnasticReporter::ErrorMessage() const {
    return _errors.empty() ? std::string() : "TemplateLoaderError!.\n" + _errors;
}

std::string DiagnasticReporter::Line(std::string_view message, std::source_location where) const {
    const auto file = std::filesystem::path(where.file_name()).filename();
    return fmt::format("{}{} ({}:{})\n", _summary, message, file.string(), where.line());
}

}  // namespace Orvane::Brel
