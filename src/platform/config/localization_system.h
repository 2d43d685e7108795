#pragma once

#include "engine/core/event.h"
#include "engine/values/format.h"

#include <optional>
#include <string>
#include <vector>

namespace Qelm::Localization {

// The framework's view of the engine's languages. The engine has one string table, which answers to the name given
// to InitSystem.
class LocalizationSystem {
public:
    using Arguments = std::vector<engine::FormatArg>;

    static void InitSystem(std::string defaultStringTable);
    static const std::string& DefaultStringTable() { return _defaultStringTable; }

    static const std::string& SelectedLanguageCode();
    // An unknown code changes nothing.
    static void SetSelectedLanguageCode(std::string_view code);

    // In the selected language unless `languageCode` names another. Empty for an unknown table or entry.
    static std::string GetLocalizedString(std::string_view entry, const Arguments& arguments = {},
                                          std::string_view languageCode = {});
    static std::string GetLocalizedString(std::string_view table, std::string_view entry, const Arguments& arguments,
                                          std::string_view languageCode);

    // A locale is known by its code.
    static std::optional<std::string> GetLocaleByCode(std::string_view code);
    // Empty for an unknown code.
    static std::string GetLanguageNativeName(std::string_view code);
    static std::string GetLanguageEnglishName(std::string_view code);
    static void RefreshLocaleCache(bool forceRefresh = false);

    static inline engine::Event<> SelectedLanguageChanged;

private:
    static void OnSelectedLocaleChanged() { SelectedLanguageChanged.Raise(); }

    static inline std::string _defaultStringTable;
    static inline std::vector<std::string> _activeLocales_Code;
};

} // namespace Qelm::Localization

using Qelm::Localization::LocalizationSystem;
