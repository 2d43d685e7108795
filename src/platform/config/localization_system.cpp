/*
 * Serves language choice and translated texts to the framework by asking `engine::Locale`. A code
 * from a caller goes through `GetLocaleByCode`, which checks it against a list of codes that is
 * filled on first use. `InitSystem` has to run first: until it has named the string table, a text
 * lookup returns an empty string, and a change of language raises no event here.
 */
#include "platform/config/localization_system.h"

#include "engine/locale/locale.h"
#include "engine/values/lists.h"

using engine::Locale;

namespace Qelm::Localization {
namespace {

// The names in the language menu; any other language goes by the name that it gives itself.
constexpr std::pair<std::string_view, std::string_view> NativeNames[] = {
    {"en", "English"}, {"de", "Deutsch"},    {"es", "Español"}, {"pt-BR", "Português"}, {"tr", "Türkçe"},
    {"ja", "日本語"},  {"id", "Indonesian"}, {"ru", "Русский"}, {"fr", "Français"},     {"ko", "한국어"},
    {"nl", "Dutch"},   {"it", "Italiano"},   {"zh-CN", "中文"}, {"zh-TW", "繁體中文"},
};

} // namespace

void LocalizationSystem::InitSystem(std::string defaultStringTable) {
    _defaultStringTable = std::move(defaultStringTable);
    // Dropping the old subscription first keeps a repeated `InitSystem` from raising
    // `SelectedLanguageChanged` twice for one change.
    Locale::Changed().Unsubscribe(OnSelectedLocaleChanged);
    Locale::Changed().Subscribe(OnSelectedLocaleChanged);
    Locale::ReadAhead();
}

const std::string& LocalizationSystem::SelectedLanguageCode() {
    return Locale::Selected();
}

void LocalizationSystem::SetSelectedLanguageCode(std::string_view code) {
    if (code != Locale::Selected() && GetLocaleByCode(code))
        Locale::Select(code);
}

std::string LocalizationSystem::GetLocalizedString(std::string_view entry, const Arguments& arguments,
                                                   std::string_view languageCode) {
    return GetLocalizedString(_defaultStringTable, entry, arguments, languageCode);
}

std::string LocalizationSystem::GetLocalizedString(std::string_view table, std::string_view entry,
                                                   const Arguments& arguments, std::string_view languageCode) {
    if (table.empty() || entry.empty() || table != _defaultStringTable)
        return {};
    // An unknown code turns into "", the same as giving none, so a caller that asks for "xx" gets
    // the selected language and no error.
    const std::string_view text = Locale::Text(entry, GetLocaleByCode(languageCode).value_or(""));
    return arguments.empty() ? std::string(text) : engine::FormatList(text, arguments);
}

std::optional<std::string> LocalizationSystem::GetLocaleByCode(std::string_view code) {
    RefreshLocaleCache();
    return engine::Contains(_activeLocales_Code, code) ? std::optional<std::string>(code) : std::nullopt;
}

std::string LocalizationSystem::GetLanguageNativeName(std::string_view code) {
    if (!GetLocaleByCode(code))
        return {};
    // The fixed names win over the engine's own: "id" gives "Indonesian" here. The check above
    // comes first, so a listed language that is not available still gives an empty name.
    for (const auto& [fixedCode, name] : NativeNames) {
        if (fixedCode == code)
            return std::string(name);
    }
    return Locale::NativeName(code);
}

std::string LocalizationSystem::GetLanguageEnglishName(std::string_view code) {
    return GetLocaleByCode(code) ? Locale::EnglishName(code) : std::string();
}

void LocalizationSystem::RefreshLocaleCache(bool forceRefresh) {
    // Once filled, the list stays as it is until a caller forces a refresh.
    if (forceRefresh || _activeLocales_Code.empty())
        _activeLocales_Code = Locale::Available();
}

} // namespace Qelm::Localization
