#include "engine/locale/locale.h"

#include "engine/assets/content.h"
#include "engine/log.h"
#include "engine/system/preferences.h"
#include "engine/values/json.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace engine {
namespace {

constexpr char kPreferenceKey[] = "selected-locale";

using Table = std::map<std::string, std::string, std::less<>>;

std::string& SelectedCode() {
    static std::string code(Locale::kFallback);
    return code;
}

void AddFile(Table& table, const std::string& path) {
    std::string error;
    const std::optional<Json> file = Json::TryParse(content::ReadText(path).value_or(""), &error);
    if (!file)
        return Log::Error("{}: {}", path, error);
    for (const auto& [term, value] : file->Members()) {
        const std::string text = value.AsString();
        if (table.try_emplace(term, text).first->second != text)
            Log::Warning("{}: an earlier file has another text for \"{}\"", path, term);
    }
}

const Table& TableOf(std::string_view code) {
    static std::map<std::string, Table, std::less<>> tables;
    if (const auto found = tables.find(code); found != tables.end())
        return found->second;

    Table& table = tables[std::string(code)];
    for (const std::string& path : content::List(fmt::format("text/{}", code), ".json"))
        AddFile(table, path);
    return table;
}

icu::Locale IcuLocale(std::string_view tag) {
    UErrorCode status = U_ZERO_ERROR;
    return icu::Locale::forLanguageTag(std::string(tag), status);
}

std::string DisplayName(std::string_view code, const icu::Locale& language) {
    icu::UnicodeString name;
    std::string text;
    return IcuLocale(code).getDisplayName(language, name).toUTF8String(text);
}

std::string NearestTo(std::string_view tag) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale wanted = IcuLocale(tag);
    wanted.addLikelySubtags(status);
    const std::string language = wanted.getLanguage();
    for (const std::string& code : {std::string(tag), language + '-' + wanted.getScript(), language}) {
        if (Locale::IsAvailable(code))
            return code;
    }
    return std::string(Locale::kFallback);
}

void Switch(std::string_view code) {
    if (std::exchange(SelectedCode(), std::string(code)) != code)
        Locale::Changed().Raise();
}

} // namespace

const std::vector<std::string>& Locale::Available() {
    static const auto codes =
        Json::Parse(content::ReadText("text/locales.json").value_or("[]")).As<std::vector<std::string>>();
    return codes;
}

bool Locale::IsAvailable(std::string_view code) {
    return std::ranges::find(Available(), code) != Available().end();
}

const std::string& Locale::Selected() {
    return SelectedCode();
}

void Locale::Select(std::string_view code) {
    if (!IsAvailable(code))
        return;
    Preferences::SetString(kPreferenceKey, std::string(code));
    Switch(code);
}

void Locale::Restore(std::string_view systemLanguage) {
    const std::string remembered = Preferences::GetString(kPreferenceKey);
    Switch(IsAvailable(remembered) ? remembered : NearestTo(systemLanguage));
}

Event<>& Locale::Changed() {
    static Event<> changed;
    return changed;
}

const std::string& Locale::Text(std::string_view term, std::string_view code) {
    for (const std::string_view language : {IsAvailable(code) ? code : std::string_view(Selected()), kFallback}) {
        const Table& table = TableOf(language);
        if (const auto found = table.find(term); found != table.end() && !found->second.empty())
            return found->second;
    }
    static const std::string missing;
    return missing;
}

bool Locale::HasTerm(std::string_view term) {
    return TableOf(kFallback).contains(term);
}

std::string Locale::NativeName(std::string_view code) {
    return DisplayName(code, IcuLocale(code));
}

std::string Locale::EnglishName(std::string_view code) {
    return DisplayName(code, icu::Locale::getEnglish());
}

} // namespace engine
