/*
 * Checks what players supply before it is shown to others: a name is accepted or turned down,
 * while a picture key is never refused but replaced by the default.
 */
#include "cloud/checks.h"

#include "engine/values/strings.h"
#include "engine/values/utf.h"

#include <algorithm>

namespace cloud {

bool IsAcceptableName(const engine::WordFilter& filter, std::string_view name) {
    if (!engine::IsValidUtf8(name) || engine::IsBlank(name))
        return false;
    const int length = engine::Utf16Length(name);
    if (length < 1 || length > MaxNameLength)
        return false;
    // Bytes of multi-byte UTF-8 characters are 0x80 or more; read as unsigned, they pass.
    if (std::ranges::any_of(name, [](unsigned char byte) { return byte < 0x20 || byte == 0x7f; }))
        return false;
    return !filter.IsProfane(name);
}

std::string PictureOrDefault(std::string_view key) {
    constexpr std::string_view Prefix = "Profile_picture_";
    if (!key.starts_with(Prefix))
        return std::string(DefaultPicture);
    const std::string_view number = key.substr(Prefix.size());
    // Takes 1 to 999 without leading zeros: "Profile_picture_12" is kept, "Profile_picture_07"
    // becomes the default.
    const bool plain = !number.empty() && number.size() <= 3 && number.front() != '0' &&
                       std::ranges::all_of(number, [](char digit) { return digit >= '0' && digit <= '9'; });
    return plain ? std::string(key) : std::string(DefaultPicture);
}

} // namespace cloud
