#pragma once

#include <filesystem>
#include <string>

namespace Orvane::Brel::OdsConverter {

/// The rows of all sheets of an OpenDocument spreadsheet as one table text. A cell's value is its first paragraph.
/// Throws std::runtime_error for a damaged file.
std::string ConvertToCsv(const std::filesystem::path& odsFilePath);

}  // namespace Orvane::Brel::OdsConverter
