/*
 * Turns values into the byte stream of save records and back. The writer's overloads all end in
 * Append, which grows one memory buffer. Save sends the file just the bytes added since the Save
 * before it, and Dispose makes a last Save and then closes the writer for good. The reader walks
 * its own buffer by a position that Take moves forward once RequireRemaining has found enough
 * bytes left.
 */
#include "core/formats/qz_binary.h"

#include "engine/core/errors.h"
#include "engine/values/utf.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <stdexcept>

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they are");

namespace {

constexpr int kBitsPerLengthByte = 7;
// Five bytes of seven bits carry 35 bits, enough for any 32-bit length.
constexpr int kMaxLengthBytes = 5;
constexpr uint8_t kMoreFollows = 0x80;

} // namespace

QzBinaryWriter::QzBinaryWriter(std::string filePath) : m_filePath(std::move(filePath)) {
    // Save opens the file for appending, so old content must be emptied here or the new stream
    // would follow it.
    if (!std::ofstream(m_filePath, std::ios::binary | std::ios::trunc))
        throw std::runtime_error("Cannot open " + m_filePath);
}

QzBinaryWriter::~QzBinaryWriter() {
    // Dispose can throw when the file cannot be written, and a destructor must not let that out.
    engine::RunContained("closing a save stream", [this] { Dispose(); });
}

void QzBinaryWriter::Write(std::string_view text) {
    if (!engine::IsValidUtf8(text))
        throw std::runtime_error("Cannot write a text that is not valid UTF-8");
    // Seven bits a byte, lowest first, with the top bit set on all but the last: a length of 300
    // goes out as 0xAC, 0x02.
    size_t length = text.size();
    for (; length >= kMoreFollows; length >>= kBitsPerLengthByte)
        Write(static_cast<uint8_t>(length | kMoreFollows));
    Write(static_cast<uint8_t>(length));
    Append(text.data(), text.size());
}

void QzBinaryWriter::Write(engine::Vector2 value) {
    Write(value.x);
    Write(value.y);
}

void QzBinaryWriter::Write(engine::Vector3 value) {
    Write(engine::Vector2(value));
    Write(value.z);
}

template <class T>
void QzBinaryWriter::WriteList(const std::vector<T>& list) {
    Write(uint8_t{0});
    Write(static_cast<int32_t>(list.size()));
    for (const T& element : list)
        Write(element);
}

void QzBinaryWriter::Write(const std::vector<std::string>& list) {
    WriteList(list);
}

void QzBinaryWriter::Write(const std::vector<int8_t>& list) {
    WriteList(list);
}

void QzBinaryWriter::Save(bool /*sequential*/) {
    RequireOpen();
    if (m_filePath.empty())
        return;
    std::ofstream file(m_filePath, std::ios::binary | std::ios::app);
    // With 100 bytes saved before and 140 held now, bytes 100 to 139 go out.
    const size_t start = std::exchange(m_savedSize, m_bytes.size());
    file.write(reinterpret_cast<const char*>(m_bytes.data() + start),
               static_cast<std::streamsize>(m_savedSize - start));
    if (!file.flush())
        throw std::runtime_error("Cannot write " + m_filePath);
}

void QzBinaryWriter::Dispose() {
    if (!m_disposed)
        Save();
    // Set after Save, which refuses to run on a closed writer. A second Dispose does nothing.
    m_disposed = true;
}

void QzBinaryWriter::Append(const void* data, size_t size) {
    RequireOpen();
    const auto* bytes = static_cast<const uint8_t*>(data);
    m_bytes.insert(m_bytes.end(), bytes, bytes + size);
}

void QzBinaryWriter::RequireOpen() const {
    if (m_disposed)
        throw std::runtime_error("The save stream is closed");
}

std::string QzBinaryReader::ReadString() {
    uint64_t length = 0;
    // Starts with the flag set so that at least one byte is read. 0xAC, 0x02 gives 44 + (2 << 7) =
    // 300.
    uint8_t byte = kMoreFollows;
    for (int i = 0; byte & kMoreFollows; ++i) {
        if (i == kMaxLengthBytes)
            throw std::runtime_error("Bad text length in a save stream");
        byte = Read<uint8_t>();
        length |= static_cast<uint64_t>(byte & ~kMoreFollows) << (i * kBitsPerLengthByte);
    }
    // Checked before the string is made, so that a damaged length cannot ask for a huge
    // allocation.
    RequireRemaining(length);
    std::string text(length, '\0');
    Take(text.data(), length);
    return engine::RepairUtf8(text);
}

void QzBinaryReader::Take(void* destination, size_t size) {
    RequireRemaining(size);
    std::memcpy(destination, m_bytes.data() + m_position, size);
    m_position += size;
}

void QzBinaryReader::RequireRemaining(size_t size) const {
    if (size > Remaining())
        throw std::runtime_error("Unexpected end of a save stream");
}
