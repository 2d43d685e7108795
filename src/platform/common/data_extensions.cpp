#include "platform/common/data_extensions.h"

#include "engine/values/numbers.h"
#include "engine/values/strings.h"

std::string DataExtensions::TextOf(const Json& value) {
    return value.IsArray() || value.IsObject() ? value.Dump() : value.AsString();
}

int DataExtensions::GetInt(const Json& dict, std::string_view key, int defaultValue) {
    return engine::TryParseInt(dict.GetString(key)).value_or(defaultValue);
}

std::int64_t DataExtensions::GetLong(const Json& dict, std::string_view key, std::int64_t defaultValue) {
    return engine::TryParseLong(dict.GetString(key)).value_or(defaultValue);
}

std::uint64_t DataExtensions::GetUlong(const Json& dict, std::string_view key, std::uint64_t defaultValue) {
    return engine::TryParseULong(dict.GetString(key)).value_or(defaultValue);
}

float DataExtensions::GetFloat(const Json& dict, std::string_view key, float defaultValue) {
    return engine::TryParseFloat(dict.GetString(key)).value_or(defaultValue);
}

std::string DataExtensions::GetString(const Json& dict, std::string_view key, std::string_view defaultValue) {
    return dict[key].IsNull() ? std::string(defaultValue) : TextOf(dict[key]);
}

bool DataExtensions::GetBool(const Json& dict, std::string_view key, bool defaultValue) {
    return dict[key].IsNull() ? defaultValue : ConvertExtensions::Bool(dict[key], false);
}

namespace Qelm {

bool ConvertExtensions::Bool(const engine::Json& obj, bool defaultValue) {
    const std::string text = engine::ToLower(obj.AsString());
    return text == "x" || text == "true" || text == "t" || text == "1" || defaultValue;
}

double ConvertExtensions::Double(const engine::Json& obj, double defaultValue) {
    return engine::TryParseDouble(obj.AsString()).value_or(defaultValue);
}

} // namespace Qelm
