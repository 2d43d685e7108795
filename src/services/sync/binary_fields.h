#pragma once

#include "core/formats/qz_binary.h"
#include "services/sync/save_record.h"

// Carries a record's fields into or out of a binary stream, in the stream form or the file form. A short stream throws,
// leaving the fields read so far in place.
class BinaryFields {
public:
    enum class Form { Stream, File };

    BinaryFields(QzBinaryWriter& writer, Form form) : m_writer(&writer), m_form(form) {}
    BinaryFields(QzBinaryReader& reader, Form form) : m_reader(&reader), m_form(form) {}

    bool IsReading() const { return m_reader != nullptr; }
    bool HasMoreToRead() const { return m_reader->Remaining() > 0; }
    bool IsFile() const { return m_form == Form::File; }

    // Writes `current`, or reads the stored version, in the form's width; returns the version that the data has.
    int Version(int current);

    // Plain values, dates (as ticks), enums (by name), nested records (in this form) and lists (after a 32-bit count).
    template <class... T>
    void Add(T&... values) {
        (Carry(values), ...);
    }

    // Values that the record has had since a version. Older data leaves them as they are.
    template <class... T>
    void AddSince(int version, T&... values) {
        if (m_version >= version) {
            Add(values...);
        }
    }

    // The same, but older data resets them to zero, false or empty.
    template <class... T>
    void AddOrReset(int version, T&... values) {
        if (m_version >= version) {
            Add(values...);
        } else {
            ((values = T{}), ...);
        }
    }

    // Numbers stored in another width; only their low bits are kept.
    template <class Stored, class... T>
    void AddAs(T&... values) {
        (CarryAs<Stored>(values), ...);
    }

    // A flag and, when it is set, the values that go with it. Returns the flag.
    template <class... T>
    bool AddOptional(bool& exists, T&... values) {
        Carry(exists);
        if (exists) {
            Add(values...);
        }
        return exists;
    }

    // A list after a count of this width; a negative count reads as empty.
    template <class Count, class T>
    void AddList(std::vector<T>& list) {
        int count = engine::CountOf(list);
        CarryAs<Count>(count);
        CarryElements(list, count);
    }

    // The same, but a negative count throws.
    template <class Count = std::int32_t, class T>
    void AddArray(std::vector<T>& list) {
        int count = engine::CountOf(list);
        CarryAs<Count>(count);
        if (count < 0) {
            throw std::length_error("Saved array has a negative length");
        }
        CarryElements(list, count);
    }

    // A list in the stream's own list encoding, which has a marker byte before the count.
    template <class T>
    void AddMarkedList(std::vector<T>& list) {
        Skip<std::uint8_t>();
        Carry(list);
    }

    // Names stored as numeric codes, with count and codes both of this width. Unknown codes are dropped.
    template <class Stored = std::int32_t>
    void AddCodes(std::vector<std::string>& names, int (*codeOf)(const std::string&), std::string (*nameOf)(int)) {
        std::vector<Stored> codes;
        for (const std::string& name : names) {
            codes.push_back(static_cast<Stored>(codeOf(name)));
        }
        AddList<Stored>(codes);
        if (IsReading()) {
            names.clear();
            std::ranges::transform(codes, std::back_inserter(names), nameOf);
            std::erase(names, "");
        }
    }

    // Values that mean nothing any more: written as zero, read and dropped.
    template <class... T>
    void Skip() {
        std::tuple<T...> unused;
        std::apply([this](T&... values) { Add(values...); }, unused);
    }

    // For the handler of a record that keeps whatever it could read, but must not hide a failed write.
    void RethrowIfWriting() const {
        if (!IsReading()) {
            throw;
        }
    }

    // Runs `describe` on these fields; when a read fails, `fallBack` sets the record afresh. A failed write throws.
    template <class Describe, class FallBack>
    void DescribeOrFallBack(Describe describe, FallBack fallBack) {
        try {
            describe(*this);
        } catch (const std::exception&) {
            RethrowIfWriting();
            fallBack();
        }
    }

private:
    template <class T>
    void Carry(T& value) {
        if constexpr (std::is_enum_v<T>) {
            std::string name = EnumName(value);
            Carry(name);
            value = ParseEnum<T>(name).value_or(T{});
        } else if (IsReading()) {
            value = m_reader->Read<T>();
        } else {
            m_writer->Write(value);
        }
    }

    void Carry(engine::DateTime& date);

    template <class T>
    void Carry(std::vector<T>& list) {
        AddList<std::int32_t>(list);
    }

    template <class Record>
    void Carry(Shared<Record>& record) {
        if (IsReading()) {
            record = MakeShared<Record>();
        }
        if constexpr (std::is_base_of_v<FileForm, Record>) {
            if (IsFile()) {
                IsReading() ? record->Read(*m_reader) : record->Write(*m_writer);
            }
        }
        if constexpr (std::is_base_of_v<IMMKVByteStream, Record>) {
            if (!IsFile()) {
                IsReading() ? record->ReadStream(*m_reader) : record->WriteStream(*m_writer);
            }
        }
    }

    template <class Stored, class T>
    void CarryAs(T& value) {
        if (IsReading()) {
            value = static_cast<T>(m_reader->Read<Stored>());
        } else {
            m_writer->Write(static_cast<Stored>(value));
        }
    }

    template <class T>
    void CarryElements(std::vector<T>& list, int count) {
        if (!IsReading()) {
            for (T element : list) {
                Carry(element);
            }
            return;
        }
        list.clear();
        for (int i = 0; i < count; ++i) {
            RequireMoreData();
            const size_t remaining = m_reader->Remaining();
            T element{};
            Carry(element);
            // A forgiving record that read nothing would be read again, as nothing, for the rest of the count.
            if (m_reader->Remaining() == remaining && count - i > static_cast<int64_t>(remaining)) {
                throw std::out_of_range("Saved list is longer than its stream");
            }
            list.push_back(std::move(element));
        }
    }

    // Some records forgive a short stream; a damaged count must not make millions of them out of nothing.
    void RequireMoreData() const;

    QzBinaryWriter* m_writer = nullptr;
    QzBinaryReader* m_reader = nullptr;
    Form m_form;
    int m_version = 0;
};
