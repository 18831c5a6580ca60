/*
 * Keeps the selected language and finds texts for it in a table with one column per language.
 * SettingLocalizationContainer has to run first, as it supplies the table and the list of offered
 * languages that the filter reads. Changes of language end in Select, which stores the choice,
 * switches Translation and then tells the subscribers. Unknown languages and codes fall back to
 * English along the way.
 */
#include "services/localisation/LocalizationManager.h"

#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/render/Text.h"
#include "engine/render/Translation.h"
#include "foundation/config/ZombieObject.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "services/common/CommonStaticValue.h"
#include "services/tables/CommonKey.h"
#include "services/tables/TextRows.h"

namespace Orvane {

/// The faces that each language prefers.
struct LocalizationConfig : Brel::ZombieObject<LocalizationConfig> {
    struct Entry {
        SystemLanguage language = SystemLanguage::English;
        Font font = Font::Latin;
        ORVANE_DESCRIBE(Entry, language, font)
    };

    static constexpr Brel::SettingOf<LocalizationConfig> Setting{"Assets/Resources/Orvane"};
    std::vector<Entry> listFontList;
    ORVANE_DESCRIBE(LocalizationConfig, listFontList)

    /// A language without an entry gets the English font.
    Font FontOf(SystemLanguage language) const {
        for (const SystemLanguage wanted : {language, SystemLanguage::English})
            if (const auto entry = std::ranges::find(listFontList, wanted, &Entry::language);
                entry != listFontList.end())
                return entry->font;
        // Reached only when the list has no entry for English either, for instance when it is
        // empty.
        return Font::Latin;
    }
};

namespace {

struct LanguageInfo {
    SystemLanguage language;
    std::string_view code;
    /// As the device names it.
    std::string_view iso;
};

using enum SystemLanguage;
// The order matters: Lookup falls back to the first row, and a search for "zh" stops at the
// simplified row, so LanguageOf has to pick out the traditional one by region. FindText relies on
// each code here being the name of a column in LanguageColumns.
constexpr std::array<LanguageInfo, 13> Languages{{
    {English, "EN", "en"},
    {Korean, "KO", "ko"},
    {Japanese, "JP", "ja"},
    {ChineseSimplified, "ZH_CN", "zh"},
    {ChineseTraditional, "ZH_TW", "zh"},
    {German, "DE", "de"},
    {Russian, "RU", "ru"},
    {Spanish, "ES", "es"},
    {Italian, "IT", "it"},
    {Indonesian, "ID", "id"},
    {Turkish, "TR", "tr"},
    {Portuguese, "PT", "pt"},
    {French, "FR", "fr"},
}};

/// English when nothing matches.
template <class Key>
const LanguageInfo& Lookup(Key LanguageInfo::* member, const Key& key) {
    const auto found = std::ranges::find(Languages, key, member);
    return found == Languages.end() ? Languages.front() : *found;
}

}  // namespace

std::string LocalizationManager::Localization(std::string_view id) {
    return Strings::Replace(Instance().GetLocalizationData(id), "#c", ",");
}

void LocalizationManager::SettingLocalizationContainer(Brel::DataContainer<LocalizationData> table) {
    _container = std::move(table);
    _listLanguageCode.clear();
    for (const LanguageColumn& column : LanguageColumns)
        if (CommonStaticValue::Value(std::string(CommonKey::UseLanguagePrefix).append(column.name)) != 0)
            _listLanguageCode.emplace_back(column.name);
    // Comes after the list is filled, because the device's language is filtered against it.
    LoadLanguage();
}

void LocalizationManager::LoadLanguage() {
    // Select writes LangKey, so the device is asked only as long as no choice has been stored.
    Select(Prefs::HasKey(LangKey) ? SystemLanguage{Prefs::GetInt(LangKey)} : FilteringLanguage(DeviceLanguage()));
}

void LocalizationManager::ChangeLanguage(SystemLanguage language) {
    // The comparison uses the filtered language: asking for French when it is not offered, with
    // English selected, changes nothing and notifies nobody.
    if (const SystemLanguage offered = FilteringLanguage(language); offered != GetCurrentLanguage()) Select(offered);
}

void LocalizationManager::Select(SystemLanguage language) {
    Prefs::SetInt(LangKey, static_cast<int>(language));
    // Keyed texts look their words up when they are next read, by which time the value below has changed.
    Translation::SetLanguage(&Localization, LocalizationConfig::GetOrLoad()->FontOf(language));
    // Comes last, so that subscribers run with the new font and lookup already in place.
    _selectLanguage.SetValueAndNotify(language);
}

SystemLanguage LocalizationManager::FilteringLanguage(SystemLanguage language) const {
    // German gives "DE"; if that code is not on the list, the answer is English. Unknown has no
    // row, takes the code "EN" from the fallback, and ends as English too.
    if (std::ranges::count(_listLanguageCode, GetLanguageCode(language)) == 0) return English;
    return language == Chinese ? ChineseSimplified : Lookup(&LanguageInfo::language, language).language;
}

std::string LocalizationManager::GetLanguageCode(SystemLanguage language) {
    return std::string(Lookup(&LanguageInfo::language, language).code);
}

SystemLanguage LocalizationManager::GetLanguageCode(std::string_view code) {
    return Lookup(&LanguageInfo::code, code).language;
}

SystemLanguage LocalizationManager::DeviceLanguage() {
    return LanguageOf(Service<Platform::IDevice>::Get().Info().locale);
}

SystemLanguage LocalizationManager::LanguageOf(const Platform::Locale& locale) {
    const auto& [language, region] = locale;
    // "zh" with region "HK" is traditional; with "CN" or no region it goes on to the table and
    // comes out simplified.
    if (language == "zh" && (region == "TW" || region == "HK" || region == "MO")) return ChineseTraditional;
    const LanguageInfo& info = Lookup(&LanguageInfo::iso, std::string_view(language));
    // Lookup answers the English row both for "en" and for a language it lacks. Comparing the code
    // again tells them apart: "en" gives English, "sv" gives Unknown.
    return info.iso == language ? info.language : Unknown;
}

std::string LocalizationManager::GetLocalizationData(std::string_view id) const {
    const std::string* text = FindText(GetCurrentLanguage(), id);
    return text ? *text : Format("Localization Id=[{0}] is not exists", id);
}

std::string LocalizationManager::GetLocalizationData(SystemLanguage language, std::string_view id) const {
    const std::string* text = FindText(FilteringLanguage(language), id);
    return text ? *text : std::string(id);
}

const std::string* LocalizationManager::FindText(SystemLanguage language, std::string_view id) const {
    const std::string_view code = Lookup(&LanguageInfo::language, language).code;
    // Turns the language into a pointer to member, which then picks that language's string out of
    // the row. An empty cell counts as missing, just like an absent row. The result points into
    // the table, so callers copy it before the table can be replaced.
    const auto column = std::ranges::find(LanguageColumns, code, &LanguageColumn::name)->pointer;
    if (const LocalizationData* row = _container.GetData(id); row && !(row->*column).empty()) return &(row->*column);
    Log::Fault(Format("LocalizationKey [{0}] is not exists", id));
    return nullptr;
}

void SubscribeLocalizedText(Text& text, std::function<std::string()> getText) {
    // The handler holds `text` by reference, which works because `text` is also the owner that
    // limits the subscription. An empty `getText` shows an empty text.
    LocalizationManager::Subscribe(&text,
                                   [&text, getText = std::move(getText)] { text.SetText(getText ? getText() : ""); });
}

}  // namespace Orvane
