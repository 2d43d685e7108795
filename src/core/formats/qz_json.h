#pragma once

#include "engine/log.h"
#include "engine/values/json.h"

// JSON text to and from any type that engine::Json converts. A failure is logged and gives an empty result.
class QzJson {
public:
    template <class T>
    static std::string Serialize(const T& i_object) {
        try {
            return engine::Json(i_object).Dump();
        } catch (const std::exception& error) {
            engine::Log::Error("Exception while serializing data: {}", error.what());
            return {};
        }
    }

    template <class T>
    static T Deserialize(std::string_view i_jsonString) {
        T value{};
        try {
            const engine::Json json = i_jsonString.empty() ? engine::Json() : engine::Json::Parse(i_jsonString);
            if (!json.IsNull() && !json.Into(value))
                throw engine::JsonError("the text holds another kind of value");
        } catch (const std::exception& error) {
            engine::Log::Error("Exception while deserialing data: {}", error.what());
        }
        return value;
    }
};
