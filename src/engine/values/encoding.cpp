#include "engine/values/encoding.h"

#include <fmt/format.h>
#include <md5.h>
#include <sha2.h>
#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <charconv>
#include <fstream>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int DefaultMemoryLevel = 8;

std::optional<uint8_t> HexByte(std::string_view digits) {
    uint8_t byte = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
    return end == digits.data() + 2 ? std::optional(byte) : std::nullopt;
}

std::string FinishMd5(MD5_CTX& context) {
    std::array<uint8_t, MD5_DIGEST_LENGTH> digest{};
    MD5Final(digest.data(), &context);
    return ToHex(digest);
}

} // namespace

std::string ToBase64(ByteView bytes) {
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = 0;
        for (size_t k = 0; k < count; ++k)
            group |= uint32_t{bytes[i + k]} << (16 - 8 * k);
        for (size_t k = 0; k < 4; ++k)
            text += k <= count ? Base64Digits[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    Bytes bytes;
    uint32_t pending = 0;
    int pendingBits = 0;
    size_t length = 0;
    size_t padding = 0;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        ++length;
        if (c == '=') {
            ++padding;
            continue;
        }
        const size_t digit = Base64Digits.find(c);
        if (digit == std::string_view::npos || padding > 0)
            return std::nullopt;
        pending = (pending << 6) | static_cast<uint32_t>(digit);
        pendingBits += 6;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            bytes.push_back(static_cast<uint8_t>(pending >> pendingBits));
        }
    }
    if (length % 4 != 0 || padding > 2)
        return std::nullopt;
    return bytes;
}

std::string ToHex(ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::optional<Bytes> FromHex(std::string_view text) {
    Bytes bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        const auto byte = HexByte(text.substr(i, 2));
        if (!byte)
            return std::nullopt;
        bytes.push_back(*byte);
    }
    return bytes;
}

std::string UrlEscape(std::string_view text, std::string_view keep) {
    const std::string plain = std::string(Base64Digits.substr(0, 62)).append("-._~").append(keep);
    std::string escaped;
    for (const char c : text) {
        if (plain.find(c) != std::string::npos)
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", static_cast<uint8_t>(c));
    }
    return escaped;
}

std::string UrlUnescape(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = text[i] == '%' ? HexByte(text.substr(i + 1, 2)) : std::nullopt;
        plain += byte ? static_cast<char>(*byte) : text[i];
        if (byte)
            i += 2;
    }
    return plain;
}

bool IsGzip(ByteView bytes) {
    return bytes.size() >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B;
}

Bytes GzipCompress(ByteView bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, GzipWindowBits, DefaultMemoryLevel, Z_DEFAULT_STRATEGY))
        throw std::runtime_error("Cannot start compressing");
    Bytes packed(deflateBound(&stream, bytes.size()));
    stream.next_in = bytes.data();
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    const int status = deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END)
        throw std::runtime_error("Cannot compress");
    return packed;
}

std::optional<Bytes> GzipDecompress(ByteView bytes, size_t maxSize) {
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK)
        return std::nullopt;
    stream.next_in = bytes.data();
    stream.avail_in = static_cast<uInt>(bytes.size());

    Bytes unpacked;
    std::array<uint8_t, 16384> chunk{};
    int status = Z_OK;
    while (status == Z_OK && unpacked.size() <= maxSize) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        unpacked.insert(unpacked.end(), chunk.data(), stream.next_out);
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || unpacked.size() > maxSize)
        return std::nullopt;
    return unpacked;
}

std::string Md5Hex(ByteView bytes) {
    MD5_CTX context;
    MD5Init(&context);
    if (!bytes.empty())
        MD5Update(&context, bytes.data(), bytes.size());
    return FinishMd5(context);
}

std::string Sha256Hex(ByteView bytes) {
    std::array<char, SHA256_DIGEST_STRING_LENGTH> text{};
    return SHA256Data(bytes.data(), bytes.size(), text.data());
}

std::optional<std::string> Md5HexOfFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    MD5_CTX context;
    MD5Init(&context);
    Bytes buffer(131'072);
    while (file) {
        file.read(reinterpret_cast<char*>(buffer.data()), std::ssize(buffer));
        MD5Update(&context, buffer.data(), static_cast<size_t>(file.gcount()));
    }
    if (!file.eof())
        return std::nullopt;
    return FinishMd5(context);
}

} // namespace engine
