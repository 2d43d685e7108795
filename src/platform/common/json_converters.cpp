/*
 * Turns dates, numbers and integer vectors into JSON strings and back, one stateless pair of
 * methods for each kind. Readers try a parser that reports failure as an empty optional and then
 * put a fallback in its place. The two vector converters share ParseVector and VectorText, so a
 * single vector and a list piece have the same layout.
 */
#include "platform/common/json_converters.h"

#include "engine/values/numbers.h"
#include "engine/values/strings.h"

using engine::DateTimeOffset;
using engine::Json;
using engine::Vector2Int;

namespace Qelm::Common::JsonConverter {
namespace {

std::string VectorText(Vector2Int vector) {
    return engine::Format("({0},{1})", vector.x, vector.y);
}

// The part count is checked as well as both numbers: "(5)" has one part that is both front and
// back, and "(1,2,3)" has a readable front and back, yet both are refused.
std::optional<Vector2Int> ParseVector(std::string_view text) {
    if (!text.starts_with('(') || !text.ends_with(')'))
        return std::nullopt;
    const auto parts = engine::Split(text.substr(1, text.size() - 2), ',');
    const auto x = engine::TryParseInt(parts.front());
    const auto y = engine::TryParseInt(parts.back());
    return parts.size() == 2 && x && y ? std::optional(Vector2Int(*x, *y)) : std::nullopt;
}

} // namespace

DateTimeOffset DateTimeOffsetStringJsonConverter::ReadJson(const Json& json) {
    const auto milliseconds = engine::TryParseLong(json.AsString());
    // The bounds are compared as milliseconds before a date is made, so a number outside them
    // never reaches the conversion below.
    if (!milliseconds || *milliseconds < DateTimeOffset::MinValue().ToUnixTimeMilliseconds() ||
        *milliseconds > DateTimeOffset::MaxValue().ToUnixTimeMilliseconds())
        return DateTimeOffset::MinValue();
    return DateTimeOffset::FromUnixTimeMilliseconds(*milliseconds);
}

Json DateTimeOffsetStringJsonConverter::WriteJson(DateTimeOffset value) {
    // The Unix epoch is written as "0", so it stays distinct from the minimum date.
    return value == DateTimeOffset::MinValue() ? "" : std::to_string(value.ToUnixTimeMilliseconds());
}

DateTimeOffset DateTimeOffsetString2JsonConverter::ReadJson(const Json& json) {
    return DateTimeOffset::TryParse(json.AsString()).value_or(DateTimeOffset::MinValue());
}

Json DateTimeOffsetString2JsonConverter::WriteJson(DateTimeOffset value) {
    return value == DateTimeOffset::MinValue() ? "" : value.ToString();
}

float FloatStringJsonConverter::ReadJson(const Json& json) {
    return engine::TryParseFloat(json.AsString()).value_or(0);
}

Json FloatStringJsonConverter::WriteJson(float value) {
    return engine::FloatText(value);
}

std::int64_t LongStringJsonConverter::ReadJson(const Json& json) {
    return engine::TryParseLong(json.AsString()).value_or(0);
}

Json LongStringJsonConverter::WriteJson(std::int64_t value) {
    return std::to_string(value);
}

Vector2Int Vector2IntStringJsonConverter::ReadJson(const Json& json) {
    const std::string text = json.AsString();
    // The bracketed form is tried first, and only a text that fails it is parsed as JSON.
    if (const auto vector = ParseVector(text))
        return *vector;
    const Json object = Json::TryParse(text).value_or(Json());
    return {object.GetInt("x"), object.GetInt("y")};
}

Json Vector2IntStringJsonConverter::WriteJson(Vector2Int value) {
    return value == Vector2Int(0, 0) ? "" : VectorText(value);
}

std::vector<Vector2Int> Vector2IntListStringJsonConverter::ReadJson(const Json& json) {
    std::vector<Vector2Int> vectors;
    for (const std::string& piece : engine::Split(json.AsString(), ';')) {
        if (const auto vector = ParseVector(piece))
            vectors.push_back(*vector);
    }
    return vectors;
}

Json Vector2IntListStringJsonConverter::WriteJson(const std::vector<Vector2Int>& values) {
    // Zero vectors are written as "(0,0)" here, unlike in the single form, because ReadJson drops
    // an empty piece and the list would come back shorter.
    return engine::Join(";", values | std::views::transform(VectorText));
}

} // namespace Qelm::Common::JsonConverter
