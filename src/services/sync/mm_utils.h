#pragma once

#include <string>

class IMMKVByteStream;

// A record's stream form as Base64 text.
namespace MMUtils {

// Empty when the record cannot be written.
std::string GetSaveStream(IMMKVByteStream& stream);
// Text that is empty or no Base64 changes nothing; after a failed read the record keeps what it got so far.
void InitFromStream(IMMKVByteStream& stream, const std::string& streamStr);

// The same under a key of the key-value store. Loading is false only for an empty key.
void SaveCustomStream(IMMKVByteStream& stream, const std::string& keyName);
bool LoadCustomStream(IMMKVByteStream& stream, const std::string& keyName);

} // namespace MMUtils
