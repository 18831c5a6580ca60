/*
 * Builds the player's message for a refused data folder. RefusalMessage picks a text key from the
 * kind of refusal, StoredLanguage looks for the player's language in the folder, and TableText
 * finds the text for the two in the shipped table. Failures are caught in two layers: an
 * unreadable preference file costs only the stored language, whereas a missing text falls back on
 * the exception's own message.
 */
#include "app/FolderRefusal.h"

#include "engine/core/Assets.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "foundation/crypto/KeySettings.h"
#include "foundation/csv/CsvConvert.h"
#include "foundation/tables/DataLoaderFactory.h"
#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/FilePreferences.h"
#include "services/localisation/LocalizationManager.h"
#include "services/tables/TextRows.h"

namespace Orvane::StartUp {
namespace {

/// The language stored in the folder's preferences, if they can be read.
std::optional<SystemLanguage> StoredLanguage(const std::filesystem::path& folder) {
    const std::filesystem::path preferences = folder / "preferences.json";
    if (!std::filesystem::exists(preferences)) return std::nullopt;
    // Only a plain file within the preferences' size: a pipe would hold the start for ever, a device fill the memory.
    const Json file = Json::Parse(Platform::ReadPlainFile(preferences, Platform::FilePreferences::FileBytes));
    // A missing group or entry, or one that is no integer, is no error but counts as no choice
    // made.
    const Json* integers = file.Find("integers");
    const Json* language = integers ? integers->Find(LocalizationManager::LangKey) : nullptr;
    if (!language || !language->IsInteger()) return std::nullopt;
    return SystemLanguage{language->AsInt()};
}

std::string TableText(std::string_view key, SystemLanguage language) {
    // The loader is given this object's address, so it is declared first and destroyed last.
    const auto agent = Brel::SecurityAgentFactory::Create(Brel::KeySettings::Get().tables);
    const auto loader = Brel::DataLoaderFactory::CreateFromZipFile(Assets::Root() / "zip.zip", "", &agent);
    const auto table = loader->GetContent("Localization");
    if (!table) throw std::runtime_error("The shipped tables have no texts");
    const std::string code = LocalizationManager::GetLanguageCode(language);
    // A code without a column does not fail here: no row then passes the test below, and the
    // search ends in the throw.
    const auto column = std::ranges::find(LanguageColumns, code, &LanguageColumn::name);
    // An empty cell counts as missing. Texts write a comma as #c: "Sorry#c no" becomes "Sorry,
    // no".
    for (const LocalizationData& row : Brel::CsvConvert::DeserializeArray<LocalizationData>(*table))
        if (row.StringId == key && column != LanguageColumns.end() && !(row.*column->pointer).empty())
            return Strings::Replace(row.*column->pointer, "#c", ",");
    throw std::runtime_error(fmt::format("The shipped tables have no text {} in {}", key, code));
}

}  // namespace

std::string RefusalMessage(const Platform::DataFolderRefused& refusal, const Platform::Locale& locale) {
    // Two kinds of refusal are told apart by their type; any other gets the general text.
    const std::string_view key = dynamic_cast<const Platform::DataFolderInUse*>(&refusal) ? "System_DataFolder_InUse"
                                 : dynamic_cast<const Platform::DataFolderUnwritable*>(&refusal)
                                     ? "System_DataFolder_Unwritable"
                                     : "System_DataFolder_Unusable";
    try {
        SystemLanguage language = LocalizationManager::LanguageOf(locale);
        try {
            language = StoredLanguage(refusal.Folder()).value_or(language);
        } catch (const std::exception& error) {
            // Preferences that cannot be read leave the device's language.
            Log::Info(error.what());
        }
        return Format(TableText(key, language), refusal.Folder().string());
    } catch (const std::exception& error) {
        Log::Warning(error.what());
        return refusal.what();
    }
}

}  // namespace Orvane::StartUp
