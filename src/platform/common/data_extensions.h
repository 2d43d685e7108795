#pragma once

#include "engine/values/json.h"
#include "engine/values/random.h"

// Tolerant readers of loosely typed rows, and lists used as stacks and queues.
class DataExtensions {
public:
    using Json = engine::Json;

    // A text itself, a number's or bool's text, the JSON of an array or object, and the empty text for null.
    static std::string TextOf(const Json& value);

    // The member's text read strictly, so 1.5 is no integer. The default stands in for a missing or null member, and
    // for one that does not parse.
    static int GetInt(const Json& dict, std::string_view key, int defaultValue = 0);
    static std::int64_t GetLong(const Json& dict, std::string_view key, std::int64_t defaultValue = 0);
    static std::uint64_t GetUlong(const Json& dict, std::string_view key, std::uint64_t defaultValue = 0);
    static float GetFloat(const Json& dict, std::string_view key, float defaultValue = 0);
    static std::string GetString(const Json& dict, std::string_view key, std::string_view defaultValue = {});
    // A member that is present is true only as "x", "true", "t" or "1".
    static bool GetBool(const Json& dict, std::string_view key, bool defaultValue = false);

    template <typename Collection>
    static bool IsNullOrEmpty(const Collection& collection) {
        return collection.begin() == collection.end();
    }

    template <typename T>
    static void Push(std::vector<T>& list, std::type_identity_t<T> item) {
        list.push_back(std::move(item));
    }
    template <typename T>
    static void Enqueue(std::vector<T>& list, std::type_identity_t<T> item) {
        list.push_back(std::move(item));
    }
    // An empty list gives T's default here,
    template <typename T>
    static T Pop(std::vector<T>& list) {
        return list.empty() ? T() : PopLast(list);
    }
    // and throws std::logic_error in these two.
    template <typename T>
    static T PopLast(std::vector<T>& list) {
        if (list.empty())
            throw std::logic_error("Can't pop from an empty list.");
        T item = std::move(list.back());
        list.pop_back();
        return item;
    }
    template <typename T>
    static T Dequeue(std::vector<T>& list) {
        if (list.empty() || IsNull(list.front()))
            throw std::logic_error("Can't dequeue from an empty list.");
        T item = std::move(list.front());
        list.erase(list.begin());
        return item;
    }

    template <typename Map, typename Key, typename Value>
    static void SetKeyValue(Map& dict, const Key& key, Value value) {
        if (!IsNull(key))
            dict.Set(key, std::move(value));
    }

    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        engine::Random().Shuffle(list);
    }

    // A default T for a text that is empty or does not describe one.
    template <typename T>
    static T ToSafeDeserializeJson(std::string_view jsonString);

private:
    template <typename T>
    static bool IsNull(const T& value) {
        if constexpr (requires { value.operator->(); } || std::is_pointer_v<T>)
            return !value;
        return false;
    }
};

namespace Qelm {

class ConvertExtensions {
public:
    // True for "x", "true", "t" and "1" in any case; everything else, "false" too, gives the default.
    static bool Bool(const engine::Json& obj, bool defaultValue = false);
    static double Double(const engine::Json& obj, double defaultValue = 0);

    template <typename T>
    static bool TryDeserializeObject(std::string_view source, T& value) {
        value = T();
        try {
            const engine::Json json = engine::Json::Parse(source);
            return json.IsNull() || json.Into(value);
        } catch (const std::exception&) {
            value = T();
            return false;
        }
    }
};

} // namespace Qelm

using Qelm::ConvertExtensions;

template <typename T>
T DataExtensions::ToSafeDeserializeJson(std::string_view jsonString) {
    T value{};
    ConvertExtensions::TryDeserializeObject(jsonString, value);
    return value;
}
