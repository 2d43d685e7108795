/*
 * Turns a record's byte stream into Base64 text and back, and keeps that text in the key-value
 * store. Exceptions end here as warnings, so callers learn of a failed write only from the empty
 * text.
 */
#include "services/sync/mm_utils.h"

#include "core/formats/qz_binary.h"
#include "engine/values/encoding.h"
#include "platform/storage/save_utils.h"
#include "services/sync/save_record.h"

std::string MMUtils::GetSaveStream(IMMKVByteStream& stream) {
    try {
        QzBinaryWriter writer;
        stream.WriteStream(writer);
        writer.Save(false);
        return engine::ToBase64(writer.Data());
    } catch (const std::exception& error) {
        Log::Warning("A record could not be written: {}", error.what());
        // Bytes written before the failure are dropped, so no half record gets out.
        return {};
    }
}

void MMUtils::InitFromStream(IMMKVByteStream& stream, const std::string& streamStr) {
    const auto bytes = engine::FromBase64(streamStr);
    if (!bytes || bytes->empty()) {
        return;
    }
    try {
        // The reader works on `bytes`, which therefore has to outlive the ReadStream call.
        QzBinaryReader reader(*bytes);
        stream.ReadStream(reader);
    } catch (const std::exception& error) {
        Log::Warning("A record could be read only in part: {}", error.what());
    }
}

void MMUtils::SaveCustomStream(IMMKVByteStream& stream, const std::string& keyName) {
    if (keyName.empty()) {
        return;
    }
    // A failed write must not wipe what is stored.
    if (const std::string text = GetSaveStream(stream); !text.empty()) {
        SaveUtils::SetString(keyName, text);
    }
}

bool MMUtils::LoadCustomStream(IMMKVByteStream& stream, const std::string& keyName) {
    if (keyName.empty()) {
        return false;
    }
    InitFromStream(stream, SaveUtils::GetString(keyName));
    // True says only that a key was given, even if nothing was stored under it or the read broke
    // off.
    return true;
}
