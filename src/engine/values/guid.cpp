#include "engine/values/guid.h"

#include "engine/values/encoding.h"
#include "engine/values/random.h"
#include "engine/values/strings.h"

#include <algorithm>

namespace engine {

Guid Guid::NewGuid() {
    static Random random;
    Guid guid;
    for (uint8_t& byte : guid.m_bytes)
        byte = static_cast<uint8_t>(random.NextBits());
    guid.m_bytes[6] = (guid.m_bytes[6] & 0x0F) | 0x40; // version
    guid.m_bytes[8] = (guid.m_bytes[8] & 0x3F) | 0x80; // variant
    return guid;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    Guid guid;
    const auto bytes = FromHex(Replace(Trim(text, " {}"), "-", ""));
    if (!bytes || bytes->size() != guid.m_bytes.size())
        return std::nullopt;
    std::ranges::copy(*bytes, guid.m_bytes.begin());
    return guid;
}

std::string Guid::ToString(std::string_view format) const {
    std::string text = ToHex(m_bytes);
    if (format != "N") {
        for (const size_t position : {20, 16, 12, 8})
            text.insert(position, "-");
    }
    return text;
}

} // namespace engine
