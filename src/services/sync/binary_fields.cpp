/*
 * Holds the parts of BinaryFields that need no template: the version number, dates as ticks, and
 * the check before each list element.
 */
#include "services/sync/binary_fields.h"

int BinaryFields::Version(int current) {
    // Four bytes in a file but one in a stream, where versions above 127 would not fit.
    IsFile() ? CarryAs<std::int32_t>(current) : CarryAs<std::int8_t>(current);
    m_version = current;
    return m_version;
}

void BinaryFields::Carry(engine::DateTime& date) {
    if (IsReading()) {
        date = engine::DateTime(m_reader->Read<std::int64_t>());
    } else {
        m_writer->Write(date.Ticks());
    }
}

void BinaryFields::RequireMoreData() const {
    if (m_reader->Remaining() == 0) {
        throw std::out_of_range("Saved list is longer than its stream");
    }
}
