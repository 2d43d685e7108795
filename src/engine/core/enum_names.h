#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The values among which an enum's names are looked for. Specialise it for an enum that goes beyond them.
template <class Enum>
struct EnumRange {
    static constexpr int kFirst = -8;
    static constexpr int kLast = 255;
};

// The names of one enum, in the order of their values. A trailing underscore is not part of a name. Names are found
// through lists sorted by name, since the data tables read thousands of them as the game loads.
class EnumTable {
public:
    struct Entry {
        int value;
        std::string_view name;
    };

    // Reads the compiler's spelling of a run of values that starts at `first`.
    EnumTable(std::string_view spelling, int first);

    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view text, bool ignoreCase) const;
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    struct Folded {
        std::string name; // in lower case
        int value;
    };

    std::vector<Entry> m_entries;
    std::vector<Entry> m_byName;    // of each name, the first in the order of the values comes first
    std::vector<Folded> m_byFolded; // so too
};

namespace detail {

template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class Enum>
const EnumTable& TableOf() {
    constexpr int kFirst = std::is_signed_v<std::underlying_type_t<Enum>> ? EnumRange<Enum>::kFirst : 0;
    static const EnumTable table(
        []<int... Steps>(std::integer_sequence<int, Steps...>) {
            return SpellValues<static_cast<Enum>(kFirst + Steps)...>();
        }(std::make_integer_sequence<int, EnumRange<Enum>::kLast - kFirst + 1>()),
        kFirst);
    return table;
}

} // namespace detail

// The value's name, or its number when it has none.
template <class Enum>
std::string EnumName(Enum value) {
    return detail::TableOf<Enum>().NameOf(static_cast<int>(value));
}

// Accepts a name or a decimal number.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view text, bool ignoreCase = false) {
    const auto value = detail::TableOf<Enum>().ValueOf(text, ignoreCase);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (const auto& entry : detail::TableOf<Enum>().Entries())
        values.push_back(static_cast<Enum>(entry.value));
    return values;
}

} // namespace engine
