#include "platform/storage/save_utils.h"

#include "engine/values/numbers.h"
#include "platform/bridge/platform_sdk.h"

namespace Qelm::SaveData {

void SaveUtils::CreateID(std::string_view collectionName) {
    PlatformSdk::Instance().MMKVWithId(collectionName);
}

bool SaveUtils::HasKey(std::string_view key) {
    return PlatformSdk::Instance().MMContainsKey(key);
}

void SaveUtils::DeleteKey(std::string_view key) {
    PlatformSdk::Instance().MMRemoveKey(key);
}

void SaveUtils::DeleteAll() {
    PlatformSdk::Instance().MMDeleteAll();
}

std::string SaveUtils::GetString(std::string_view key, std::string_view defaultValue) {
    return PlatformSdk::Instance().MMGetStringValue(key, defaultValue);
}

void SaveUtils::SetString(std::string_view key, std::string_view value) {
    PlatformSdk::Instance().MMSetStringValue(key, value);
}

int SaveUtils::GetInt(std::string_view key, int defaultValue) {
    return PlatformSdk::Instance().MMGetIntValue(key, defaultValue);
}

void SaveUtils::SetInt(std::string_view key, int value) {
    PlatformSdk::Instance().MMSetIntValue(key, value);
}

std::int64_t SaveUtils::GetLong(std::string_view key, std::int64_t defaultValue) {
    return PlatformSdk::Instance().MMGetLongValue(key, defaultValue);
}

void SaveUtils::SetLong(std::string_view key, std::int64_t value) {
    PlatformSdk::Instance().MMSetLongValue(key, value);
}

bool SaveUtils::GetBool(std::string_view key, bool defaultValue) {
    return PlatformSdk::Instance().MMGetBoolValue(key, defaultValue);
}

void SaveUtils::SetBool(std::string_view key, bool value) {
    PlatformSdk::Instance().MMSetBoolValue(key, value);
}

float SaveUtils::GetFloat(std::string_view key, float defaultValue) {
    return engine::TryParseFloat(GetString(key, engine::FloatText(defaultValue))).value_or(defaultValue);
}

void SaveUtils::SetFloat(std::string_view key, float value) {
    SetString(key, engine::FloatText(value));
}

} // namespace Qelm::SaveData
