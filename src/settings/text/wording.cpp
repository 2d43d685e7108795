/*
 * Makes wordings that keep a way to produce their text, so a term is looked up again at each
 * `Text`.
 */
#include "settings/text/wording.h"

#include "settings/text/script_localization.h"

Wording Wording::Term(std::string term) {
    // The lambda copies `term` here, before the next line moves it away.
    Wording words = Made([term] { return ScriptLocalization::Get(term); });
    words.m_term = std::move(term);
    return words;
}

Wording Wording::Made(std::function<std::string()> make) {
    Wording words;
    words.m_make = std::move(make);
    return words;
}

std::string Wording::WordsOf(const std::string& term) {
    return ScriptLocalization::Get(term);
}
