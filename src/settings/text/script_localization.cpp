/*
 * Looks terms up in the engine's locale, readies them when the language is Arabic and keeps the
 * answers in one cache shared by all callers. The cache is keyed by the term alone, not by
 * language, so `Reset` has to go with every change of language or `Get` hands out the old words.
 */
#include "settings/text/script_localization.h"

#include "engine/locale/locale.h"
#include "engine/values/format.h"
#include "engine/values/utf.h"
#include "settings/text/language_manager.h"

namespace {

constexpr char32_t kArabicZero = U'\u0660';

std::map<std::string, std::string, std::less<>> LocalizedCache;

bool IsArabicDiacritic(char32_t letter) {
    return (letter >= U'\u064B' && letter <= U'\u0655') || letter == U'\u0670';
}

// The length of the placeholder or tag with which `text` begins; 0 when it begins with neither.
size_t ProtectedLength(std::string_view text) {
    // "{0} m" gives 3. An unclosed "{0" gives 0, so its brace is copied as an ordinary letter and
    // its digit is converted.
    if (!text.starts_with('{') && !text.starts_with('<'))
        return 0;
    const size_t end = text.find(text.front() == '{' ? '}' : '>');
    return end == std::string_view::npos ? 0 : end + 1;
}

} // namespace

std::string ScriptLocalization::Get(std::string_view term, std::string_view defaultValue) {
    if (const auto cached = LocalizedCache.find(term); cached != LocalizedCache.end())
        return cached->second;

    // Straight from the engine, so that a lookup before the framework has started cannot cache an empty text.
    std::string text(engine::Locale::Text(term));
    // A fallback is used as given, without the Arabic step.
    if (text.empty())
        text = defaultValue;
    else if (LanguageManager::CurrentLanguageIsArabic())
        text = FixWithSafeTag(text);
    LocalizedCache.emplace(term, text);
    return text;
}

std::string ScriptLocalization::GetIfKey(std::string_view term) {
    return term.starts_with("KEY_") ? Get(term) : std::string(term);
}

std::string ScriptLocalization::JoinTimeUnits(std::string_view first, std::string_view second) {
    return engine::Format(Get("Script/Time_Units_Joined", "{0} {1}"), first, second);
}

void ScriptLocalization::Reset() {
    LocalizedCache.clear();
}

std::string ScriptLocalization::FixWithSafeTag(std::string_view input) {
    std::string fixed;
    // The loop has no step of its own: a protected span moves `position` on by its length, and
    // `NextCodePoint` moves it past the letter read.
    for (size_t position = 0; position < input.size();) {
        if (const size_t length = ProtectedLength(input.substr(position))) {
            fixed += input.substr(position, length);
            position += length;
            continue;
        }
        const char32_t letter = engine::NextCodePoint(input, position);
        // "7" is 7 above zero and becomes U+0667.
        if (letter >= U'0' && letter <= U'9')
            engine::AppendUtf8(fixed, kArabicZero + (letter - U'0'));
        else if (!IsArabicDiacritic(letter))
            engine::AppendUtf8(fixed, letter);
    }
    return fixed;
}
