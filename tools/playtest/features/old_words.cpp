// Words on the screen in another language than the chosen one: a term's words in another language, that the chosen
// one could not be writing.

#include "engine/canvas/input_field.h"
#include "engine/canvas/text.h"
#include "engine/locale/locale.h"
#include "engine/scene/world.h"
#include "engine/values/utf.h"
#include "playtest/driver.h"
#include "ui/framework/ui_base.h"

#include <regex>
#include <set>

#include <unicode/uscript.h>

using engine::Text, engine::World;

namespace playtest {
namespace {

// The words that some term has in a language other than the chosen one, where the chosen one has other words, with
// that term; those that are also the words of a term in the chosen language are left out.
const std::map<std::string, std::string>& WordsOfOtherLanguages() {
    static std::string builtFor;
    static std::map<std::string, std::string> words;
    const std::string& chosen = engine::Locale::Selected();
    if (builtFor == chosen)
        return words;
    builtFor = chosen;
    words.clear();
    const std::vector<std::string> terms = engine::Locale::Terms();
    for (const std::string& term : terms) {
        const std::string_view here = engine::Locale::Text(term);
        for (const std::string& code : engine::Locale::Available()) {
            const std::string there(engine::Locale::Text(term, code));
            if (code != chosen && there != here)
                words.emplace(there, term);
        }
    }
    for (const std::string& term : terms)
        words.erase(std::string(engine::Locale::Text(term)));
    return words;
}

// A term's words with places for values, such as "{0} left", as a pattern that the words with any values match.
struct WordsWithValues {
    std::string term;
    std::regex pattern;
    std::string longestPiece; // a label that lacks it cannot match, which spares most of the patterns
};

// Whether the words between the places hold enough of a language to tell it: "x{0}" or "{0}/{1}" do not.
bool HoldsWords(const std::vector<std::string>& pieces) {
    int letters = 0;
    for (const std::string& piece : pieces)
        letters += static_cast<int>(std::ranges::count_if(piece, [](char c) {
            return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
        }));
    return letters >= 3;
}

// The words of a term as pieces between its places for values; empty when it has no place.
std::vector<std::string> PiecesOf(const std::string& words) {
    static const std::regex kPlace(R"(\{[^{}]*\})");
    std::vector<std::string> pieces;
    std::sregex_token_iterator piece(words.begin(), words.end(), kPlace, -1), end;
    for (; piece != end; ++piece)
        pieces.push_back(*piece);
    if (words.ends_with('}'))
        pieces.emplace_back();
    return pieces.size() < 2 ? std::vector<std::string>() : pieces;
}

std::regex PatternOf(const std::vector<std::string>& pieces) {
    static const std::regex kSpecial(R"([.^$|()\[\]{}*+?\\])");
    std::string pattern;
    for (size_t i = 0; i < pieces.size(); ++i)
        pattern += (i ? "(.+?)" : "") + std::regex_replace(pieces[i], kSpecial, R"(\$&)");
    return std::regex(pattern);
}

// The terms with places for values, as other languages than the chosen one word them where it words them otherwise.
const std::vector<WordsWithValues>& PatternsOfOtherLanguages() {
    static std::string builtFor;
    static std::vector<WordsWithValues> patterns;
    const std::string& chosen = engine::Locale::Selected();
    if (builtFor == chosen)
        return patterns;
    builtFor = chosen;
    patterns.clear();
    for (const std::string& term : engine::Locale::Terms()) {
        const std::string_view here = engine::Locale::Text(term);
        for (const std::string& code : engine::Locale::Available()) {
            const std::string there(engine::Locale::Text(term, code));
            const std::vector<std::string> pieces = PiecesOf(there);
            if (code == chosen || there == here || !HoldsWords(pieces))
                continue;
            const auto longest = std::ranges::max(pieces, {}, &std::string::size);
            patterns.push_back({term, PatternOf(pieces), longest});
        }
    }
    return patterns;
}

// Whether the text is the words of some term in the chosen language, as a label that a pattern of another language
// happens to match may be.
bool IsATermHere(const std::string& text) {
    static std::string builtFor;
    static std::set<std::string, std::less<>> words;
    if (builtFor != engine::Locale::Selected()) {
        builtFor = engine::Locale::Selected();
        words.clear();
        for (const std::string& term : engine::Locale::Terms())
            words.emplace(engine::Locale::Text(term));
    }
    return words.contains(text);
}

// Whether the label's text could be the chosen language's words of the term, with some values.
bool IsWordedHere(const std::string& text, const std::string& term) {
    const std::vector<std::string> pieces = PiecesOf(std::string(engine::Locale::Text(term)));
    return pieces.empty() ? text == engine::Locale::Text(term) : std::regex_match(text, PatternOf(pieces));
}

// The languages that a letter of a script can be written in, by the first part of their codes. Latin letters, which
// most of the languages share, are told by the word that they make instead.
std::span<const std::string_view> LanguagesOfScript(UScriptCode script) {
    static constexpr std::string_view kHan[] = {"ja", "zh"}, kKana[] = {"ja"}, kHangul[] = {"ko"}, kThai[] = {"th"},
                                      kArabic[] = {"ar"}, kCyrillic[] = {"ru"};
    switch (script) {
    case USCRIPT_HAN: return kHan;
    case USCRIPT_HIRAGANA:
    case USCRIPT_KATAKANA:
    case USCRIPT_KATAKANA_OR_HIRAGANA: return kKana;
    case USCRIPT_HANGUL: return kHangul;
    case USCRIPT_THAI: return kThai;
    case USCRIPT_ARABIC: return kArabic;
    case USCRIPT_CYRILLIC: return kCyrillic;
    default: return {};
    }
}

// The script of a letter, where it tells the language; the kana's long vowel mark, which ICU counts as common to both
// kana, is kana.
UScriptCode ScriptOf(char32_t letter) {
    if (letter == U'ー')
        return USCRIPT_KATAKANA;
    UErrorCode error = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(static_cast<UChar32>(letter), &error);
    return U_SUCCESS(error) ? script : USCRIPT_COMMON;
}

// What in a text tells its language: the letters of scripts that only some languages write, and the words of the
// others' letters, lower-cased. Digits, signs, marks of money and the tags of rich text tell none.
struct Telling {
    std::set<UScriptCode> scripts;
    std::set<std::string> words;
};

Telling TellingOf(std::string_view text) {
    static const std::regex kTag("<[^<>]*>");
    const std::string plain = std::regex_replace(std::string(text), kTag, " ");
    Telling telling;
    std::string word;
    const auto endWord = [&] {
        if (!word.empty())
            telling.words.insert(engine::ToLower(std::exchange(word, {})));
    };
    for (size_t at = 0; at < plain.size();) {
        const char32_t letter = engine::NextCodePoint(plain, at);
        const UScriptCode script = ScriptOf(letter);
        if (engine::IsLetter(letter) && !LanguagesOfScript(script).empty()) {
            endWord();
            telling.scripts.insert(script);
        } else if (engine::IsLetter(letter) || (script == USCRIPT_INHERITED && !word.empty())) {
            engine::AppendUtf8(word, letter);
        } else {
            endWord();
        }
    }
    endWord();
    return telling;
}

// Every word that the chosen language writes in some term, and the game's own names, which are in no language: the
// names of creatures in every language, since a creature keeps the name it was given.
const std::set<std::string>& WordsWrittenHere() {
    static std::string builtFor;
    static std::set<std::string> words;
    const std::string& chosen = engine::Locale::Selected();
    if (builtFor == chosen)
        return words;
    builtFor = chosen;
    words.clear();
    for (const std::string& term : engine::Locale::Terms()) {
        words.merge(TellingOf(engine::Locale::Text(term)).words);
        if (term.starts_with("DragonName/")) {
            for (const std::string& code : engine::Locale::Available())
                words.merge(TellingOf(engine::Locale::Text(term, code)).words);
        }
    }
    return words;
}

// Whether the chosen language could not be writing the text: it holds a letter of a script that the language does not
// write, such as kana in Chinese (Han without kana may be Chinese or Japanese), or a word that it never writes, such
// as "Stufe" in English, where "Level" is German as well. Digits, the signs between them and the marks of money tell
// none, so that a time such as 11:59 or a price such as $4.99 may stand in every language.
bool IsNoneOfTheChosenLanguage(std::string_view text) {
    const std::string& chosen = engine::Locale::Selected();
    const std::string_view language = std::string_view(chosen).substr(0, chosen.find('-'));
    const Telling telling = TellingOf(text);
    const bool foreignLetter = std::ranges::any_of(telling.scripts, [&](UScriptCode script) {
        return std::ranges::find(LanguagesOfScript(script), language) == LanguagesOfScript(script).end();
    });
    const auto& here = WordsWrittenHere();
    return foreignLetter ||
           std::ranges::any_of(telling.words, [&](const std::string& word) { return !here.contains(word); });
}

// The term of another language whose words the label shows, also with values, as in "3 left"; empty where the chosen
// language's words could be the same.
std::string TermOfOtherLanguage(const std::string& text) {
    if (const auto found = WordsOfOtherLanguages().find(text); found != WordsOfOtherLanguages().end())
        return IsNoneOfTheChosenLanguage(text) ? found->second : "";
    if (IsATermHere(text))
        return "";
    for (const WordsWithValues& words : PatternsOfOtherLanguages()) {
        if (text.find(words.longestPiece) != std::string::npos && std::regex_match(text, words.pattern) &&
            !IsWordedHere(text, words.term))
            return IsNoneOfTheChosenLanguage(text) ? words.term : "";
    }
    return "";
}

// The panels' labels that kept the words of the language before, after a change: each as its text and the term it
// shows. A passing message, such as a toast, may keep its words for the moment that it stays, and what the player
// types is in no language.
Json OldWordsShown() {
    Json shown = Json::Object();
    for (const Ref<Text>& label : World::FindComponents<Text>()) {
        if (!label->IsActiveAndEnabled() || !label->Object()->GetComponentInParent<Qelm::UI::UIBase>() ||
            label->Object()->GetComponentInParent<engine::InputField>())
            continue;
        const std::string& text = label->GetText();
        if (const std::string term = TermOfOtherLanguage(text); !term.empty())
            shown.Set(text, Json(term));
    }
    return shown;
}

const State kOldWords("old_words",
                      "The active labels of the panels that show a term's words in another language than the chosen "
                      "one, which it could not be writing, by their texts, each with its term",
                      OldWordsShown);

} // namespace
} // namespace playtest
