#pragma once

#include "engine/values/encoding.h"

#include <optional>
#include <string>
#include <string_view>

namespace WqKit::Utils {

// The XXTEA block cipher, with the plain length stored in a last word. The key is padded or cut to 16 bytes.
class Crypter final {
public:
    // An argument that may be bytes or text.
    struct Data : engine::ByteView {
        Data(const engine::Bytes& bytes) : engine::ByteView(bytes) {}
        Data(const std::string& text) : engine::ByteView(engine::AsBytes(text)) {}
        Data(const char* text) : engine::ByteView(engine::AsBytes(text)) {}
    };

    static engine::Bytes Encrypt(Data data, Data key);
    static std::string EncryptToBase64String(Data data, Data key) { return engine::ToBase64(Encrypt(data, key)); }

    // Nothing when the length word does not fit, as nearly always with a wrong key.
    static std::optional<engine::Bytes> Decrypt(Data data, Data key);
    // These throw std::invalid_argument for bad Base64, and those that give a text also where Decrypt gives nothing.
    static std::optional<engine::Bytes> DecryptBase64String(std::string_view data, Data key);
    static std::string DecryptToString(Data data, Data key);
    static std::string DecryptBase64StringToString(std::string_view data, Data key);
};

} // namespace WqKit::Utils
