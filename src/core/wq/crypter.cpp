/*
 * Encrypts and decrypts bytes with XXTEA over 32-bit words. Encrypt packs the data, appends its
 * length as a word and mixes all of them; Decrypt undoes the mixing, then uses that word both to
 * cut off the padding and to notice a failure. The text variants wrap the same path in Base64 and
 * UTF-8 repair and turn a missing result into an exception.
 */
#include "core/wq/crypter.h"

#include "engine/values/utf.h"

#include <algorithm>
#include <stdexcept>

using engine::Bytes, engine::ByteView;

namespace WqKit::Utils {
namespace {

using Words = std::vector<uint32_t>;

constexpr uint32_t kDelta = 0x9E3779B9;
constexpr size_t kKeyWords = 4;

// Little-endian, with the last word filled up with zeros: 5 bytes give 2 words, the fifth byte in
// the low bits of the second.
Words ToUInt32Array(ByteView bytes) {
    Words words((bytes.size() + 3) / 4);
    for (size_t i = 0; i < bytes.size(); ++i)
        words[i / 4] |= uint32_t{bytes[i]} << (i % 4 * 8);
    return words;
}

Bytes ToByteArray(const Words& words, size_t length) {
    Bytes bytes(length);
    for (size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<uint8_t>(words[i / 4] >> (i % 4 * 8));
    return bytes;
}

Words FixKey(ByteView key) {
    Words words = ToUInt32Array(key);
    // Pads a short key with zero words and drops what lies beyond 16 bytes.
    words.resize(kKeyWords);
    return words;
}

uint32_t RoundsFor(const Words& v) {
    // Short messages get more rounds: 2 words take 32, and from 53 words on it is 6. The list must
    // not be empty.
    return 6 + 52 / static_cast<uint32_t>(v.size());
}

// What is added to word `p`, mixed from its two neighbours in the ring.
uint32_t MX(const Words& v, size_t p, uint32_t sum, const Words& key) {
    // Adding the size before subtracting 1 keeps the unsigned index from wrapping below zero at p
    // = 0.
    const uint32_t z = v[(p + v.size() - 1) % v.size()];
    const uint32_t y = v[(p + 1) % v.size()];
    const uint32_t e = (sum >> 2) & 3;
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}

void EncryptWords(Words& v, const Words& key) {
    for (uint32_t round = 1; round <= RoundsFor(v); ++round) {
        // Works in place, so each word is mixed with a left neighbour already changed and a right
        // one not yet changed, except at the ends of the ring. DecryptWords must walk rounds and
        // words in exactly the reverse order to see the same neighbours.
        for (size_t p = 0; p < v.size(); ++p)
            v[p] += MX(v, p, round * kDelta, key);
    }
}

void DecryptWords(Words& v, const Words& key) {
    if (v.size() < 2)
        return;
    for (uint32_t round = RoundsFor(v); round > 0; --round) {
        for (size_t p = v.size(); p-- > 0;)
            v[p] -= MX(v, p, round * kDelta, key);
    }
}

Bytes Require(std::optional<Bytes> bytes, const char* problem) {
    if (!bytes)
        throw std::invalid_argument(problem);
    return std::move(*bytes);
}

Bytes DecodeBase64(std::string_view text) {
    return Require(engine::FromBase64(text), "The cipher text is not Base64");
}

} // namespace

Bytes Crypter::Encrypt(Data data, Data key) {
    if (data.empty())
        return {};
    Words words = ToUInt32Array(data);
    words.push_back(static_cast<uint32_t>(data.size()));
    EncryptWords(words, FixKey(key));
    return ToByteArray(words, words.size() * 4);
}

std::optional<Bytes> Crypter::Decrypt(Data data, Data key) {
    if (data.empty())
        return Bytes();
    Words words = ToUInt32Array(data);
    DecryptWords(words, FixKey(key));
    const size_t length = words.back();
    // The length must need exactly the words before it: with 3 words in all, only 5 to 8 pass.
    // This also keeps ToByteArray within the list.
    if ((length + 3) / 4 != words.size() - 1)
        return std::nullopt;
    return ToByteArray(words, length);
}

std::optional<Bytes> Crypter::DecryptBase64String(std::string_view data, Data key) {
    return Decrypt(DecodeBase64(data), key);
}

std::string Crypter::DecryptToString(Data data, Data key) {
    return engine::RepairUtf8(engine::BytesToString(Require(Decrypt(data, key), "The cipher text does not decrypt")));
}

std::string Crypter::DecryptBase64StringToString(std::string_view data, Data key) {
    return DecryptToString(DecodeBase64(data), key);
}

} // namespace WqKit::Utils
