/*
 * Turns the compiler's spelling of a run of enum values into tables for lookup by value and by
 * name. The constructor cuts up the spelling once and sorts copies by name; the lookups are binary
 * searches that rely on that order. Entries hold views into the spelling, so its characters must
 * outlive the table.
 */
#include "engine/core/enum_names.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {
namespace {

std::string Fold(std::string_view text) {
    std::string folded(text);
    // std::tolower is undefined for negative values, which a plain char can hold.
    for (char& c : folded)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

} // namespace

// The spelling ends in "[Values = <(Suit)-1, Suit::Hearts, Suit::Spades, (Suit)2>]": an unnamed value is a cast.
EnumTable::EnumTable(std::string_view spelling, int first) {
    constexpr std::string_view kOpening = "Values = <";
    spelling.remove_prefix(spelling.find(kOpening) + kOpening.size());
    spelling.remove_suffix(std::string_view(">]").size());
    // Unnamed values are counted too: with `first` at -1, "(Suit)-1, Suit::Hearts" gives Hearts 0.
    for (int value = first; !spelling.empty(); ++value) {
        const std::string_view item = spelling.substr(0, spelling.find(", "));
        spelling.remove_prefix(std::min(item.size() + 2, spelling.size()));

        // Without a colon rfind gives npos, and adding 1 wraps to 0, so the whole item is kept.
        std::string_view name = item.substr(item.rfind(':') + 1);
        if (name.find(')') != std::string_view::npos)
            continue;
        if (name.ends_with('_'))
            name.remove_suffix(1);
        m_entries.push_back({value, name});
    }
    m_byName = m_entries;
    std::ranges::stable_sort(m_byName, {}, &Entry::name);
    for (const Entry& entry : m_entries)
        m_byFolded.push_back({Fold(entry.name), entry.value});
    // "Red" and "RED" fold alike; the stable sort keeps the lower value first, where lower_bound
    // lands.
    std::ranges::stable_sort(m_byFolded, {}, &Folded::name);
}

std::string EnumTable::NameOf(int value) const {
    const auto found = std::ranges::lower_bound(m_entries, value, {}, &Entry::value);
    return found != m_entries.end() && found->value == value ? std::string(found->name) : std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view text, bool ignoreCase) const {
    if (ignoreCase) {
        const std::string folded = Fold(text);
        const auto found = std::ranges::lower_bound(m_byFolded, folded, {}, &Folded::name);
        if (found != m_byFolded.end() && found->name == folded)
            return found->value;
    } else {
        const auto found = std::ranges::lower_bound(m_byName, text, {}, &Entry::name);
        if (found != m_byName.end() && found->name == text)
            return found->value;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "12" is taken even if no value has it, while "12a" and an
    // empty text give nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

} // namespace engine
