#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Describe.h"
#include "foundation/tables/TableData.h"
#include "services/Identifiers.h"

// The rows of the tables of texts, banned words and notifications. Members are the CSV columns, in order.

namespace Orvane {

struct GameDataCenter;

/// One text in every language. In the file "#n" stands for a line break and "#c" for a comma.
struct LocalizationData : Brel::ITableData {
    std::string KO, EN, JP, ZH_CN, ZH_TW, DE, RU, ES, IT, ID, TR, PT, FR;
    ORVANE_DESCRIBE(LocalizationData, Id, StringId, KO, EN, JP, ZH_CN, ZH_TW, DE, RU, ES, IT, ID, TR, PT, FR)

    Brel::DataLoadResult PostLoad(const GameDataCenter&);
};

/// A language's code and its column of the Localization table.
using LanguageColumn = Member<LocalizationData, std::string>;

/// The thirteen languages, in column order.
inline constexpr auto LanguageColumns =
    std::apply([](auto /*id*/, auto /*stringId*/, auto... language) { return std::array{language...}; },
               LocalizationData::Members());

/// Words that no nickname may contain, whatever the player's language. Any cell may be empty.
struct BannedWordData : Brel::ITableData {
    int BanType = 0;
    std::string Keyword_kr, Keyword_en, Keyword_tc, Keyword_sc, Keyword_fr, Keyword_de, Keyword_es, Keyword_ru,
        Keyword_jp, Keyword_th, Keyword_pt, Keyword_pl, Keyword_id, Keyword_tr;
    ORVANE_DESCRIBE(BannedWordData, Id, StringId, BanType, Keyword_kr, Keyword_en, Keyword_tc, Keyword_sc, Keyword_fr,
                    Keyword_de, Keyword_es, Keyword_ru, Keyword_jp, Keyword_th, Keyword_pt, Keyword_pl, Keyword_id,
                    Keyword_tr)
};

/// The keyword columns of the BannedWord table, in order.
inline constexpr auto BannedWordColumns =
    std::apply([](auto /*id*/, auto /*stringId*/, auto /*banType*/, auto... keyword) { return std::array{keyword...}; },
               BannedWordData::Members());

/// One wording, as text keys, of a kind of local notification.
struct NotificationInfoData : Brel::ITableData {
    NotificationType Type{};
    std::string Title;
    std::string Body;
    ORVANE_DESCRIBE(NotificationInfoData, Id, StringId, Type, Title, Body)
};

}  // namespace Orvane
