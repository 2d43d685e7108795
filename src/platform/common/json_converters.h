#pragma once

#include "engine/math/vector.h"
#include "engine/values/json.h"

// Values that records keep as JSON strings. Reading never fails: what cannot be read gives the type's zero.
namespace Qelm::Common::JsonConverter {

// Unix milliseconds; the minimum date is the empty text.
struct DateTimeOffsetStringJsonConverter {
    static engine::DateTimeOffset ReadJson(const engine::Json& json);
    static engine::Json WriteJson(engine::DateTimeOffset value);
};

// "3/7/2025 4:05:09 PM +02:00"; the minimum date is the empty text.
struct DateTimeOffsetString2JsonConverter {
    static engine::DateTimeOffset ReadJson(const engine::Json& json);
    static engine::Json WriteJson(engine::DateTimeOffset value);
};

struct FloatStringJsonConverter {
    static float ReadJson(const engine::Json& json);
    static engine::Json WriteJson(float value);
};

struct LongStringJsonConverter {
    static std::int64_t ReadJson(const engine::Json& json);
    static engine::Json WriteJson(std::int64_t value);
};

// "(3,-4)"; the zero vector is the empty text. Also reads the text of an object with "x" and "y".
struct Vector2IntStringJsonConverter {
    static engine::Vector2Int ReadJson(const engine::Json& json);
    static engine::Json WriteJson(engine::Vector2Int value);
};

// "(1,2);(0,0)"; pieces that are no vector are skipped.
struct Vector2IntListStringJsonConverter {
    static std::vector<engine::Vector2Int> ReadJson(const engine::Json& json);
    static engine::Json WriteJson(const std::vector<engine::Vector2Int>& values);
};

} // namespace Qelm::Common::JsonConverter
