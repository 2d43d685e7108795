#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A 128-bit identifier; all zero when default-made.
class Guid {
public:
    // A random (version 4) identifier. It follows the run's seed, so it must not serve as a secret.
    static Guid NewGuid();
    // Reads 32 hexadecimal digits, with or without the usual hyphens and braces.
    static std::optional<Guid> TryParse(std::string_view text);

    bool IsEmpty() const { return *this == Guid(); }
    // "0f8fad5b-d9cb-469f-a165-70867728950e"; the format "N" leaves the hyphens out.
    std::string ToString(std::string_view format = "D") const;

    auto operator<=>(const Guid&) const = default;

private:
    std::array<uint8_t, 16> m_bytes{};
};

} // namespace engine

template <>
struct std::hash<engine::Guid> {
    size_t operator()(const engine::Guid& guid) const { return std::hash<std::string>()(guid.ToString()); }
};
