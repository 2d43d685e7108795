#pragma once

#include "engine/math/vector.h"
#include "engine/values/encoding.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The byte stream of save records: little-endian values with no tags or names, so a reader must ask for exactly
// the types that were written. Every failure throws std::runtime_error.

class QzBinaryWriter {
public:
    // Writes to memory; see Data.
    QzBinaryWriter() = default;
    // Creates or empties the file at once; the bytes reach it on Save and Dispose.
    explicit QzBinaryWriter(std::string filePath);
    QzBinaryWriter(const QzBinaryWriter&) = delete;
    QzBinaryWriter& operator=(const QzBinaryWriter&) = delete;
    ~QzBinaryWriter();

    void Write(bool value) { Write(static_cast<uint8_t>(value)); }
    void Write(int8_t value) { Append(&value, sizeof value); }
    void Write(uint8_t value) { Append(&value, sizeof value); }
    void Write(int16_t value) { Append(&value, sizeof value); }
    void Write(uint16_t value) { Append(&value, sizeof value); }
    void Write(int32_t value) { Append(&value, sizeof value); }
    void Write(int64_t value) { Append(&value, sizeof value); }
    void Write(uint64_t value) { Append(&value, sizeof value); }
    void Write(float value) { Append(&value, sizeof value); }
    // A base-128 byte count, then the UTF-8 bytes.
    void Write(std::string_view text);
    // A missing text is written as the empty one.
    void Write(const char* text) { Write(text ? std::string_view(text) : std::string_view()); }
    void Write(engine::Vector2 value);
    void Write(engine::Vector3 value);
    // A marker byte, a 32-bit count, then the elements.
    void Write(const std::vector<std::string>& list);
    void Write(const std::vector<int8_t>& list);

    void Save(bool sequential = false);
    void Dispose();

    const engine::Bytes& Data() const { return m_bytes; }

private:
    template <class T>
    void WriteList(const std::vector<T>& list);
    void Append(const void* data, size_t size);
    void RequireOpen() const;

    engine::Bytes m_bytes;
    std::string m_filePath;
    size_t m_savedSize = 0;
    bool m_disposed = false;
};

class QzBinaryReader {
public:
    explicit QzBinaryReader(engine::Bytes data) : m_bytes(std::move(data)) {}

    // A number, bool, std::string, Vector2 or Vector3.
    template <class T>
    T Read() {
        if constexpr (std::is_same_v<T, bool>) {
            return Read<uint8_t>() != 0;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return ReadString();
        } else if constexpr (std::is_same_v<T, engine::Vector2>) {
            return {Read<float>(), Read<float>()};
        } else if constexpr (std::is_same_v<T, engine::Vector3>) {
            return {Read<float>(), Read<float>(), Read<float>()};
        } else {
            static_assert(std::is_arithmetic_v<T>, "Cannot read this type from a save stream");
            T value;
            Take(&value, sizeof value);
            return value;
        }
    }

    template <class T>
    std::vector<T> ReadList() {
        Read<uint8_t>(); // the marker
        std::vector<T> list;
        for (int count = Read<int32_t>(); count > 0; --count)
            list.push_back(Read<T>());
        return list;
    }

    size_t Remaining() const { return m_bytes.size() - m_position; }
    void Dispose() { *this = QzBinaryReader({}); }

private:
    std::string ReadString();
    void Take(void* destination, size_t size);
    void RequireRemaining(size_t size) const;

    engine::Bytes m_bytes;
    size_t m_position = 0;
};
