/*
 * Defines members that save_record.cpp defines too, so a program can link only one of the two;
 * each body calls engine::Pending, and Export then gives an empty tree.
 */
#include "services/sync/save_record.h"

#include "engine/core/pending.h"

QzSyncObject SaveRecord::Export() {
    engine::Pending("services: save records");
    return {};
}

void SaveRecord::Import(const QzSyncObject&) {
    engine::Pending("services: save records");
}

void StreamForm::WriteStream(QzBinaryWriter&) {
    engine::Pending("services: save records");
}

void StreamForm::ReadStream(QzBinaryReader&) {
    engine::Pending("services: save records");
}

void FileForm::Write(QzBinaryWriter&) {
    engine::Pending("services: save records");
}

void FileForm::Read(QzBinaryReader&) {
    engine::Pending("services: save records");
}
