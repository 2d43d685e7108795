#include "cloud/checks.h"

#include "engine/values/strings.h"
#include "engine/values/utf.h"

#include <algorithm>

namespace cloud {

WordFilter::WordFilter(const std::vector<std::string>& blocked, const std::vector<std::string>& allowed)
    : m_blocked(blocked.begin(), blocked.end()), m_allowed(allowed.begin(), allowed.end()) {}

std::string WordFilter::Reduce(std::string_view text) {
    static constexpr std::string_view From = "!@0123456789";
    static constexpr std::string_view To = "iaoizeastbgg";
    std::string reduced;
    for (char character : engine::ToLower(text)) {
        if (const auto at = From.find(character); at != std::string_view::npos)
            character = To[at];
        const bool ascii = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
                           (character >= '0' && character <= '9') || character == ' ' || character == '-';
        if (ascii)
            reduced += character;
    }
    return reduced;
}

bool WordFilter::IsProfane(std::string_view text) const {
    const std::string reduced = Reduce(text);
    if (reduced.size() < 3 || m_allowed.contains(reduced))
        return false;
    for (std::size_t start = 0; start + 1 < reduced.size(); ++start) {
        for (std::size_t length = 2; start + length <= reduced.size(); ++length) {
            if (m_blocked.contains(reduced.substr(start, length)))
                return true;
        }
    }
    return false;
}

bool WordFilter::IsLimitChat(std::string_view text) const {
    if (text.empty())
        return false;
    return std::ranges::any_of(engine::Split(engine::ToLower(text), ' '),
                               [this](const std::string& word) { return m_blocked.contains(word); });
}

bool IsAcceptableName(const WordFilter& filter, std::string_view name) {
    if (!engine::IsValidUtf8(name) || engine::IsBlank(name))
        return false;
    const int length = engine::Utf16Length(name);
    if (length < 1 || length > MaxNameLength)
        return false;
    if (std::ranges::any_of(name, [](unsigned char byte) { return byte < 0x20 || byte == 0x7f; }))
        return false;
    return !filter.IsProfane(name);
}

std::string PictureOrDefault(std::string_view key) {
    constexpr std::string_view Prefix = "Profile_picture_";
    if (!key.starts_with(Prefix))
        return std::string(DefaultPicture);
    const std::string_view number = key.substr(Prefix.size());
    const bool plain = !number.empty() && number.size() <= 3 && number.front() != '0' &&
                       std::ranges::all_of(number, [](char digit) { return digit >= '0' && digit <= '9'; });
    return plain ? std::string(key) : std::string(DefaultPicture);
}

} // namespace cloud
