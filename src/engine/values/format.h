#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// One argument of Format: a number, a bool ("True"), a character, a text, or anything with a ToString().
class FormatArg {
public:
    template <class T>
    FormatArg(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            m_text = value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, char>) {
            m_text.assign(1, value);
        } else if constexpr (std::is_integral_v<T>) {
            m_kind = Kind::Integer;
            m_text = std::to_string(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            m_kind = std::is_same_v<T, float> ? Kind::Float : Kind::Double;
            m_real = value;
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            m_text = std::string_view(value);
        } else {
            m_text = value.ToString();
        }
    }

    std::string ToString(std::string_view numberFormat = {}) const;

private:
    enum class Kind { Text, Integer, Float, Double };

    Kind m_kind = Kind::Text;
    std::string m_text; // also the digits of an integer
    double m_real = 0;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

// Fills "{0}", "{1:n0}" and "{2,-8}" (padded to a width); "{{" and "}}" are braces. Any other braced text, such
// as "{NAME}" or an index without an argument, stays as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return FormatList(pattern, {list.begin(), list.size()});
}

// A value as Format writes it. The number formats are "n0" (1,234), "F2", "D3", "X2", "P0", and pictures such as
// "000", "0.0", "0.##" and "#,##0". They round halves away from zero.
template <class T>
std::string ToText(const T& value, std::string_view numberFormat = {}) {
    return FormatArg(value).ToString(numberFormat);
}

} // namespace engine
