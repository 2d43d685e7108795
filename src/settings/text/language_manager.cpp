/*
 * Keeps one fixed table of display names and codes, and passes the chosen code straight to and
 * from `LocalizationSystem`, so the choice itself is not stored here. A choice by the player goes
 * through `PlayerSelectedNewLanguage`, which wraps the setter in two resets of the text cache; the
 * setter here does no reset of its own.
 */
#include "settings/text/language_manager.h"

#include "platform/config/localization_system.h"
#include "settings/text/script_localization.h"

const engine::OrderedMap<std::string, std::string>& LanguageManager::LocalizedLanguageNameToCode() {
    static const engine::OrderedMap<std::string, std::string> languages{
        {"English", "en"}, {"Français", "fr"},   {"Deutsch", "de"},   {"Español", "es"},   {"Italiano", "it"},
        {"Dutch", "nl"},   {"日本語", "ja"},     {"한국어", "ko"},    {"中文", "zh-Hans"}, {"繁體中文", "zh-Hant"},
        {"ไทย", "th"},     {"Tiếng Việt", "vi"}, {"Indonesia", "id"}, {"Português", "pt"}, {"Русский", "ru"},
        {"Türkçe", "tr"},  {"العربية", "ar"},
    };
    return languages;
}

std::string LanguageManager::CurrentLangaugeCode() {
    return LocalizationSystem::SelectedLanguageCode();
}

void LanguageManager::SetCurrentLangaugeCode(const std::string& code) {
    LocalizationSystem::SetSelectedLanguageCode(code);
}

std::string LanguageManager::GetCurrentLanguageName() {
    const std::string code = CurrentLangaugeCode();
    const std::string name = TryGetLanguageFullName_ByCode(code).value_or(code);
    return CurrentLanguageIsArabic() ? ScriptLocalization::FixWithSafeTag(name) : name;
}

std::optional<std::string> LanguageManager::TryGetLanguageFullName_ByCode(std::string_view languageCode) {
    // The table is keyed by name, so a code is found by walking it. The match is exact: "zh-Hant"
    // gives "繁體中文", while "zh" gives nothing.
    for (const auto& [name, code] : LocalizedLanguageNameToCode()) {
        if (code == languageCode)
            return name;
    }
    return std::nullopt;
}

void LanguageManager::PlayerSelectedNewLanguage(const std::string& chooseLanguageCode) {
    // Emptied before as well: labels that make their words from terms make them again as the change is announced,
    // and must not be given the old language's words from the cache then.
    ScriptLocalization::Reset();
    SetCurrentLangaugeCode(chooseLanguageCode);
    // A lookup made before the new code took hold may have put old words back into the cache, so
    // it is emptied once more.
    ScriptLocalization::Reset();
}
