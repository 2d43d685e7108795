#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}
inline std::string BytesToString(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

std::string ToBase64(ByteView bytes);
// White space is skipped; any other stray character or wrong padding gives nothing.
std::optional<Bytes> FromBase64(std::string_view text);

// Two lower-case digits a byte.
std::string ToHex(ByteView bytes);
std::optional<Bytes> FromHex(std::string_view text);

// Percent-encodes every byte except letters, digits, "-._~" and the characters of `keep`.
std::string UrlEscape(std::string_view text, std::string_view keep = {});
std::string UrlUnescape(std::string_view text);

bool IsGzip(ByteView bytes);
Bytes GzipCompress(ByteView bytes);
// Nothing when the data is damaged or cut short, or would grow beyond `maxSize`.
std::optional<Bytes> GzipDecompress(ByteView bytes, size_t maxSize = size_t{256} << 20);

// Digests in lower-case hexadecimal.
std::string Md5Hex(ByteView bytes);
std::string Sha256Hex(ByteView bytes);
// Nothing when the file cannot be read.
std::optional<std::string> Md5HexOfFile(const std::string& path);

} // namespace engine
