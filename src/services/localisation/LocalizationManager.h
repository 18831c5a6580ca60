#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Reactive.h"
#include "foundation/tables/DataContainer.h"
#include "services/screens/Singleton.h"

namespace Orvane {

class Text;
struct LocalizationData;
namespace Platform {
struct Locale;
}

/// The numbers are stored in the preferences.
enum class SystemLanguage {
    Chinese = 6,
    English = 10,
    French = 14,
    German = 15,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Turkish = 37,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};
ORVANE_ENUM(SystemLanguage, Chinese, English, French, German, Indonesian, Italian, Japanese, Korean, Portuguese,
            Russian, Spanish, Turkish, ChineseSimplified, ChineseTraditional, Unknown)

/// The player's language, and every text in it. A Text that has a `key` follows the language, font included, by itself.
class LocalizationManager : public Common::Singleton<LocalizationManager> {
public:
    static constexpr std::string_view LangKey = "SelectLanguage";

    /// The text of `id`. A missing one is a fault, and shows as a message that names it.
    static std::string Localization(std::string_view id);

    /// Runs `handler`, which may take the language, now and after every change for as long as `owner` lives.
    template <class Owner, class Handler>
    static Connection Subscribe(Owner* owner, Handler handler) {
        return Instance()._selectLanguage.Subscribe(owner, std::move(handler));
    }

    /// Runs `handler` after every change of language, not now, for as long as `owner` lives.
    template <class Owner, class Handler>
    static Connection OnChange(Owner* owner, Handler handler) {
        return Instance()._selectLanguage.Changed().Connect(owner, std::move(handler));
    }

    /// Takes the table, and settles which languages are offered and which is selected.
    void SettingLocalizationContainer(Brel::DataContainer<LocalizationData> table);
    /// Selects the stored language or, at the first start, the device's.
    void LoadLanguage();
    void ChangeLanguage(SystemLanguage language);
    SystemLanguage GetCurrentLanguage() const { return _selectLanguage.Value(); }
    /// The codes of the offered languages.
    const std::vector<std::string>& GetLanguageList() const { return _listLanguageCode; }
    /// The offered language that stands for `language`.
    SystemLanguage FilteringLanguage(SystemLanguage language) const;

    std::string GetLanguageCode() const { return GetLanguageCode(GetCurrentLanguage()); }
    /// Both ways, what is unknown counts as English.
    static std::string GetLanguageCode(SystemLanguage language);
    static SystemLanguage GetLanguageCode(std::string_view code);
    static SystemLanguage DeviceLanguage();
    static SystemLanguage LanguageOf(const Platform::Locale& locale);

    /// The text as it is in the table, with "#c" for its commas.
    std::string GetLocalizationData(std::string_view id) const;
    /// The same in another language; `id` itself when it is missing.
    std::string GetLocalizationData(SystemLanguage language, std::string_view id) const;

private:
    void Select(SystemLanguage language);
    const std::string* FindText(SystemLanguage language, std::string_view id) const;

    Reactive<SystemLanguage> _selectLanguage{SystemLanguage::English};
    std::vector<std::string> _listLanguageCode;
    Brel::DataContainer<LocalizationData> _container;
};

/// The text of `id`, with its "{0}" and so on filled in when there are arguments.
template <class... Arguments>
std::string Localize(std::string_view id, const Arguments&... arguments) {
    const std::string text = LocalizationManager::Localization(id);
    return sizeof...(Arguments) == 0 ? text : Format(text, arguments...);
}

/// Keeps `text` showing what `getText` answers, through every change of language.
void SubscribeLocalizedText(Text& text, std::function<std::string()> getText);

}  // namespace Orvane
