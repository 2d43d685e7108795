/*
 * Turns a tagged string into UTF-32 characters and a parallel list with one optional colour per
 * character. The reader consumes its input from the front, either as a tag it understands or as a
 * stretch of plain text, and a stack of open colours decides what each appended stretch is given.
 * A tag that is refused stays in the text as written.
 */
#include "engine/text/rich_text.h"

#include "engine/values/utf.h"

#include <charconv>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"black", 0x000000ff}, {"white", 0xffffffff},  {"red", 0xff0000ff},    {"green", 0x00ff00ff},
    {"blue", 0x0000ffff},  {"yellow", 0xffff00ff}, {"orange", 0xff8000ff}, {"purple", 0xa020f0ff},
};

std::optional<uint32_t> ParseTagColor(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    for (const auto& [name, color] : kNamedColors) {
        if (value == name) {
            return color;
        }
    }
    if (!value.starts_with('#')) {
        return std::nullopt;
    }
    std::string digits(value.substr(1));
    if (digits.size() == 3) {
        // Each digit is doubled and a missing alpha becomes opaque: "#f80" grows to "ff8800", then
        // to "ff8800ff".
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    }
    if (digits.size() == 6) {
        digits += "ff";
    }
    uint32_t color = 0;
    const char* end = digits.data() + digits.size();
    // Eight digits fill 32 bits exactly, so the value can't overflow; stopping short of the end
    // means a character that isn't hexadecimal.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, color, 16).ptr != end) {
        return std::nullopt;
    }
    return color;
}

class TagReader {
public:
    RichText Read(std::string_view text) {
        while (!text.empty()) {
            const size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
            if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1))) {
                text.remove_prefix(close + 1);
                continue;
            }
            // The search starts at 1 so that a refused '<' is itself taken as text; from 0 the
            // stretch would be empty and the loop would never end.
            const std::string_view plain = text.substr(0, text.find('<', 1));
            Append(plain);
            text.remove_prefix(plain.size());
        }
        return std::move(m_result);
    }

private:
    bool ApplyTag(std::string_view tag) {
        constexpr std::string_view colorTag = "color=";
        if (tag == "br") {
            Append("\n");
            return true;
        }
        if (tag == "/color") {
            if (!m_colors.empty()) {
                m_colors.pop_back();
            }
            return true;
        }
        const auto color = tag.starts_with(colorTag) ? ParseTagColor(tag.substr(colorTag.size())) : std::nullopt;
        if (color) {
            m_colors.push_back(*color);
        }
        return color.has_value();
    }

    void Append(std::string_view plain) {
        m_result.characters += ToUtf32(plain);
        // Resizing fills only the new places, so earlier characters keep their colours and both
        // lists stay equally long.
        m_result.colors.resize(m_result.characters.size(),
                               m_colors.empty() ? std::nullopt : std::optional(m_colors.back()));
    }

    RichText m_result;
    // The open colours, innermost last.
    std::vector<uint32_t> m_colors;
};

} // namespace

RichText RichText::Parse(std::string_view text) {
    return TagReader().Read(text);
}

RichText RichText::Literal(std::string_view text) {
    RichText result;
    result.characters = ToUtf32(text);
    result.colors.resize(result.characters.size());
    return result;
}

} // namespace engine
