#pragma once

#include "engine/values/ordered_map.h"

#include <optional>
#include <string>
#include <string_view>

// The languages that the player can choose, and the switch between them.
class LanguageManager {
public:
    // Display name to code, in the order of the selector's list.
    static const engine::OrderedMap<std::string, std::string>& LocalizedLanguageNameToCode();

    static std::string CurrentLangaugeCode();
    static void SetCurrentLangaugeCode(const std::string& code);
    static bool CurrentLanguageIsEnglish() { return CurrentLangaugeCode() == "en"; }
    static bool CurrentLanguageIsArabic() { return CurrentLangaugeCode() == "ar"; }

    // The code itself for a language that is not listed.
    static std::string GetCurrentLanguageName();
    static std::optional<std::string> TryGetLanguageFullName_ByCode(std::string_view languageCode);

    static void PlayerSelectedNewLanguage(const std::string& chooseLanguageCode);
};
