/*
 * Finishes two row types after loading: an item maximum of 0 becomes Unlimited, and "#n" in each
 * language column becomes a line break.
 */
#include "services/tables/GameDataCenter.h"

namespace Orvane {

Brel::DataLoadResult ItemListData::PostLoad(const GameDataCenter&) {
    if (MaxValue == 0) MaxValue = Unlimited;
    return Brel::DataLoadResult::Success();
}

Brel::DataLoadResult LocalizationData::PostLoad(const GameDataCenter&) {
    constexpr std::string_view LineBreak = "#n";
    for (const LanguageColumn& language : LanguageColumns) {
        std::string& text = this->*language.pointer;
        // Resuming at `at` ends because the inserted break holds no "#n".
        for (auto at = text.find(LineBreak); at != std::string::npos; at = text.find(LineBreak, at))
            text.replace(at, LineBreak.size(), "\n");
    }
    return Brel::DataLoadResult::Success();
}

}  // namespace Orvane
