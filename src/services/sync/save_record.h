#pragma once

// The bases of the save records. A record lists its fields once for each layout it has, and that one list serves both
// for writing and for reading (see tree_fields.h and binary_fields.h).
//
// Records are plain data, held as Shared<SaveData_X>; null stands for "none". Writing may tidy a record up, which is
// why no operation here is const.

#include "engine/prelude.h"
#include "engine/values/json.h"
#include "services/sync/qz_sync_object.h"

using engine::Json;

class BinaryFields;
class QzBinaryReader;
class QzBinaryWriter;
class TreeFields;

// Whatever has the compact stream form, which begins with a one-byte version.
class IMMKVByteStream {
public:
    virtual ~IMMKVByteStream() = default;
    virtual void WriteStream(QzBinaryWriter& w) = 0;
    virtual void ReadStream(QzBinaryReader& r) = 0;
};

// The sync-tree form, which every record has and which is the one that gets stored.
class SaveRecord : public ISyncObject {
public:
    QzSyncObject Export() override;
    void Import(const QzSyncObject& tree) override;
    void WriteText(TreeTextWriter& text) override;
    std::string ExportText() override;

protected:
    virtual void DescribeTree(TreeFields& fields) = 0;
};

class StreamForm : public IMMKVByteStream {
public:
    void WriteStream(QzBinaryWriter& w) final;
    void ReadStream(QzBinaryReader& r) final;

protected:
    virtual void DescribeStream(BinaryFields& fields) = 0;
};

// The older binary form, which begins with a 32-bit version.
class FileForm {
public:
    virtual ~FileForm() = default;
    void Write(QzBinaryWriter& w);
    void Read(QzBinaryReader& r);

protected:
    virtual void DescribeFile(BinaryFields& fields) = 0;
};

// Both binary forms, for records in which they differ in little more than the width of the version.
class BinaryForms : public StreamForm, public FileForm {
protected:
    virtual void DescribeBinary(BinaryFields& fields) = 0;

private:
    void DescribeStream(BinaryFields& fields) final { DescribeBinary(fields); }
    void DescribeFile(BinaryFields& fields) final { DescribeBinary(fields); }
};

// A new record filled from a tree.
template <class Record>
Shared<Record> ImportRecord(const QzSyncObject& tree) {
    auto record = MakeShared<Record>();
    record->Import(tree);
    return record;
}

// A new record read from its file form.
template <class Record>
Shared<Record> ReadRecord(QzBinaryReader& r) {
    auto record = MakeShared<Record>();
    record->Read(r);
    return record;
}
