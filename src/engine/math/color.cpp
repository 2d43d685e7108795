/*
 * Reads colours from hex or named text and converts between RGB and HSV, where hue is a fraction
 * of a full turn.
 */
#include "engine/math/color.h"

#include <charconv>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", Color::White()},   {"black", Color::Black()},    {"clear", Color::Clear()},    {"red", {1, 0, 0}},
    {"green", {0, 0.5f, 0}},     {"blue", {0, 0, 1}},          {"yellow", {1, 1, 0}},        {"orange", {1, 0.65f, 0}},
    {"purple", {0.5f, 0, 0.5f}}, {"grey", {0.5f, 0.5f, 0.5f}}, {"gray", {0.5f, 0.5f, 0.5f}},
};

std::optional<Color> ParseHex(std::string_view digits) {
    // Up to four digits give one per channel, more give two; alpha stays 255 unless given.
    const size_t width = digits.size() <= 4 ? 1 : 2;
    if (digits.size() != 3 * width && digits.size() != 4 * width)
        return std::nullopt;
    unsigned channels[] = {0, 0, 0, 255};
    for (size_t i = 0; i * width < digits.size(); ++i) {
        const char* first = digits.data() + i * width;
        // Parsing stops at the first character that is no hex digit, so a short stop rejects the
        // text.
        if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width)
            return std::nullopt;
        // Repeats the digit: 8 becomes 0x88, or 136, and f becomes 255.
        if (width == 1)
            channels[i] *= 0x11;
    }
    return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace

Color Color::FromHsv(Vector3 hsv, float alpha) {
    // For hue 1/3, k is 1 for red, 5 for green and 3 for blue; at full saturation only green keeps
    // the value, the others fall to 0.
    const auto channel = [&](float offset) {
        const float k = Repeat(offset + hsv.x * 6, 6);
        return hsv.z * (1 - hsv.y * Clamp01(std::min(k, 4 - k)));
    };
    return {channel(5), channel(3), channel(1), alpha};
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#'))
        return ParseHex(text.substr(1));
    for (const auto& [name, color] : kNamedColors) {
        if (name == text)
            return color;
    }
    return std::nullopt;
}

Vector3 Color::ToHsv() const {
    const float value = std::max({r, g, b});
    const float chroma = value - std::min({r, g, b});
    // Greys have no hue, and the divisions below would be by zero.
    if (chroma <= 0)
        return {0, 0, value};
    // Negative where red leads and blue exceeds green: {1, 0, 0.5} gives -0.5, which Repeat wraps
    // to a hue of about 0.917.
    const float sixths = value == r ? (g - b) / chroma : (value == g ? 2 + (b - r) / chroma : 4 + (r - g) / chroma);
    return {Repeat(sixths / 6, 1), chroma / value, value};
}

} // namespace engine
