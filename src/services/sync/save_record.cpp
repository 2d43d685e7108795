/*
 * Each form of a record is made by wrapping its target or source in a TreeFields or BinaryFields
 * set for that use and passing it to the record's Describe method, so writing and reading walk the
 * same list of fields.
 */
#include "services/sync/save_record.h"

#include "services/sync/binary_fields.h"
#include "services/sync/tree_fields.h"

QzSyncObject SaveRecord::Export() {
    QzSyncObject tree;
    auto fields = TreeFields::Exporting(tree);
    DescribeTree(fields);
    return tree;
}

void SaveRecord::Import(const QzSyncObject& tree) {
    auto fields = TreeFields::Importing(tree);
    DescribeTree(fields);
}

void SaveRecord::WriteText(TreeTextWriter& text) {
    text.BeginObject();
    auto fields = TreeFields::Writing(text);
    DescribeTree(fields);
    text.EndObject();
}

std::string SaveRecord::ExportText() {
    TreeTextWriter text;
    WriteText(text);
    // A repeated key would stand twice in the text, so that text is dropped and the record is
    // described again, into a tree that keeps one entry.
    return text.MetRepeatedKey() ? Export().ToString() : text.Take();
}

void StreamForm::WriteStream(QzBinaryWriter& w) {
    BinaryFields fields(w, BinaryFields::Form::Stream);
    DescribeStream(fields);
}

void StreamForm::ReadStream(QzBinaryReader& r) {
    BinaryFields fields(r, BinaryFields::Form::Stream);
    DescribeStream(fields);
}

void FileForm::Write(QzBinaryWriter& w) {
    BinaryFields fields(w, BinaryFields::Form::File);
    DescribeFile(fields);
}

void FileForm::Read(QzBinaryReader& r) {
    BinaryFields fields(r, BinaryFields::Form::File);
    DescribeFile(fields);
}
