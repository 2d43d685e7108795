#pragma once

#include "engine/core/enum_names.h"
#include "engine/values/strings.h"

#include <optional>
#include <stdexcept>
#include <string_view>

// Reads a member's name, a number, or several names apart by commas, which are combined as flags.
template <class T>
std::optional<T> TryParseEnumList(std::string_view text, bool ignoreCase = false) {
    int combined = 0;
    for (const std::string& name : engine::Split(text, ',')) {
        const auto member = engine::ParseEnum<T>(engine::Trim(name), ignoreCase);
        if (!member)
            return std::nullopt;
        combined |= static_cast<int>(*member);
    }
    return static_cast<T>(combined);
}

// The same, throwing std::invalid_argument.
template <class T>
T ParseEnumList(std::string_view text, bool ignoreCase = false) {
    if (const auto value = TryParseEnumList<T>(text, ignoreCase))
        return *value;
    throw std::invalid_argument(engine::Format("No such choice: \"{0}\"", text));
}

// Flag arithmetic on enums.
namespace EnumerationExtensions {

template <class T>
constexpr bool Has(T flags, T value) {
    return (static_cast<int>(flags) & static_cast<int>(value)) == static_cast<int>(value);
}
template <class T>
constexpr bool Is(T flags, T value) {
    return flags == value;
}
template <class T>
[[nodiscard]] constexpr T Add(T flags, T value) {
    return static_cast<T>(static_cast<int>(flags) | static_cast<int>(value));
}
template <class T>
[[nodiscard]] constexpr T Remove(T flags, T value) {
    return static_cast<T>(static_cast<int>(flags) & ~static_cast<int>(value));
}

} // namespace EnumerationExtensions
