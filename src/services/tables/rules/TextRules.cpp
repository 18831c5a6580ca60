#include <set>

#include <fmt/format.h>

#include "services/tables/rules/TableCheck.h"

namespace Orvane {
namespace {

/// The distinct placeholders of a text, such as "{0}" and "{1:N0}"; a translation may reorder or repeat them.
/// One left open runs to the end of the text, and so matches no other.
std::set<std::string_view> Placeholders(std::string_view text) {
    std::set<std::string_view> found;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        const auto close = text.find('}', open);
        found.insert(close == std::string_view::npos ? text.substr(open) : text.substr(open, close - open + 1));
    }
    return found;
}

}  // namespace

void CheckTextRules(TableCheck& check) {
    for (const auto& row : check.game.Localization.Values()) {
        const auto english = Placeholders(row.EN);
        for (const auto& [language, column] : LanguageColumns) {
            const std::string& text = row.*column;
            const bool isBlank = text.find_first_not_of(" \t\n") == std::string::npos;
            if (check.Require(row, !isBlank, fmt::format("{} is empty", language)))
                check.Require(row, Placeholders(text) == english,
                              fmt::format("the placeholders of {} differ from those of EN", language));
        }
    }
}

}  // namespace Orvane
