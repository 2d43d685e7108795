#pragma once

#include "engine/values/format.h"

#include <functional>
#include <string>

// Words that one part of the game hands to another to show, such as a dialog's title in its request: a term's words,
// words put together from terms and copies of values, or a text that is in no language, such as a player's name or a
// server's message. Those made from terms are made again in whichever language is chosen, so a panel that writes them
// with `hud::Write` follows a change of language while it is up, as a label with a term does.
class Wording {
public:
    Wording() = default;
    // A text that stays as it is in every language.
    Wording(std::string text) : m_text(std::move(text)) {}
    Wording(const char* text) : m_text(text) {}

    static Wording Term(std::string term);
    // A format term's words with the values in place of "{0}", "{1:n0}"...; the values are kept as copies.
    template <class... Values>
    static Wording Format(std::string term, Values... values) {
        return Made([term = std::move(term), ... values = std::move(values)] {
            return engine::Format(WordsOf(term), values...);
        });
    }
    // `make` runs again whenever another language is chosen, so it keeps copies, never references.
    static Wording Made(std::function<std::string()> make);

    // In the language chosen now.
    std::string Text() const { return m_make ? m_make() : m_text; }
    bool IsEmpty() const { return Text().empty(); }
    // Empty for a text that is in no language.
    const std::function<std::string()>& Maker() const { return m_make; }
    // The term of words that are one term's and nothing more, which a label or a record can keep and look up again;
    // empty for any others.
    const std::string& TermName() const { return m_term; }
    // The text that is in no language, given up.
    std::string TakeText() && { return std::move(m_text); }

private:
    static std::string WordsOf(const std::string& term);

    std::string m_text;
    std::string m_term;
    std::function<std::string()> m_make;
};
