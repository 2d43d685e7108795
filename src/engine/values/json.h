#pragma once

#include "engine/values/date_time.h"
#include "engine/values/ordered_map.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A JSON value. Copies are deep, and objects keep their members in order.
//
// Reading never fails and never adds: what is missing reads as null, and null gives the caller's fallback.
//     int cost = config["shop"]["items"][0].GetInt("cost", 10);
//     for (const Json& row : table.Items()) ...        for (const auto& [name, value] : row.Members()) ...
//     json.Read("days", m_days);                       // left alone when missing
// Writing:
//     Json record = Json::Object({{"name", name}, {"days", m_days}});
//     record.Set("count", 3).Set("tags", Json::Array({"a", "b"}));
//
// Numbers, texts, enums (as numbers), dates (ISO 8601), optionals, vectors, sets and maps convert both ways, as does
// any type with `Json ToJson() const` and `static T FromJson(const Json&)`.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
    using ItemList = std::vector<Json>;
    using MemberMap = OrderedMap<std::string, Json>;

    // Deeper text is refused, so that no input can exhaust the stack.
    static constexpr int MaxDepth = 128;

    Json();
    Json(std::nullptr_t);
    template <std::same_as<bool> T>
    Json(T value) : Json(Kind::Bool, value) {}
    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>
    Json(T value) : Json(Kind::Integer, static_cast<int64_t>(value)) {}
    Json(uint64_t value);
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(DateTime date);
    Json(DateTimeOffset date);
    template <class T>
        requires requires(const T& value) { value.ToJson(); }
    Json(const T& value) : Json(value.ToJson()) {}
    template <class T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}
    template <class T>
    Json(const std::vector<T>& items) : Json(ArrayOf(items)) {}
    template <class T>
    Json(const OrderedSet<T>& items) : Json(ArrayOf(items)) {}
    template <class K, class V>
    Json(const OrderedMap<K, V>& map) : Json(Object()) {
        for (const auto& [key, value] : map)
            Set(Json(key).AsString(), Json(value));
    }

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Object();
    static Json Object(std::initializer_list<std::pair<std::string_view, Json>> members);
    static Json Array();
    static Json Array(std::initializer_list<Json> items);
    template <class Range>
    static Json ArrayOf(const Range& items) {
        Json array = Array();
        for (const auto& item : items)
            array.Add(Json(item));
        return array;
    }

    // Comments are allowed. Parse throws JsonError, saying where the text is wrong.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text, std::string* error = nullptr);
    // Compact text, or indented by so many spaces a level. A whole real keeps its point: "3.0".
    std::string Dump(int indent = 0) const;

    Kind GetKind() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsBool() const { return m_kind == Kind::Bool; }
    bool IsInteger() const { return m_kind == Kind::Integer; }
    bool IsNumber() const { return m_kind == Kind::Integer || m_kind == Kind::Real; }
    bool IsString() const { return m_kind == Kind::String; }
    bool IsArray() const { return m_kind == Kind::Array; }
    bool IsObject() const { return m_kind == Kind::Object; }

    // Lenient conversions. Numbers, bools and texts that spell them convert to one another (a real rounds half to
    // even, and a bool's text is "True" or "False"); anything else, or a value out of range, gives nothing.
    std::optional<bool> TryBool() const;
    std::optional<int> TryInt() const;
    std::optional<int64_t> TryLong() const;
    std::optional<uint64_t> TryULong() const;
    std::optional<double> TryDouble() const;
    std::optional<std::string> TryString() const;

    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    int64_t AsLong(int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;
    template <class T>
    T As(T fallback = T()) const {
        Into(fallback);
        return fallback;
    }
    // Converts into `target`; false, leaving it alone, when this value cannot be one.
    template <class T>
    bool Into(T& target) const;

    // The number of items or members; 0 for anything else.
    int Count() const;
    // Empty for a value of another kind.
    const ItemList& Items() const;
    const MemberMap& Members() const;
    const Json& operator[](int index) const;
    const Json& operator[](std::string_view key) const;
    // True also for a member that is null.
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    // The member of exactly this name, else the first whose name differs only in case, else null.
    const Json& GetIgnoreCase(std::string_view key) const;

    bool GetBool(std::string_view key, bool fallback = false) const { return (*this)[key].AsBool(fallback); }
    int GetInt(std::string_view key, int fallback = 0) const { return (*this)[key].AsInt(fallback); }
    int64_t GetLong(std::string_view key, int64_t fallback = 0) const { return (*this)[key].AsLong(fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return (*this)[key].AsFloat(fallback); }
    double GetDouble(std::string_view key, double fallback = 0) const { return (*this)[key].AsDouble(fallback); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const {
        return (*this)[key].AsString(fallback);
    }
    template <class T>
    T Get(std::string_view key, T fallback = T()) const {
        return (*this)[key].As<T>(std::move(fallback));
    }
    // Reads a member into a field, matching its name as GetIgnoreCase does.
    template <class T>
    bool Read(std::string_view key, T& field) const {
        return GetIgnoreCase(key).Into(field);
    }

    // A null becomes an object or an array as needed; a value of another kind throws JsonError.
    // Set and Add return this value, for chaining.
    Json& Set(std::string_view key, Json value);
    Json& Add(Json item);
    // The member itself, added as null when missing.
    Json& GetOrAdd(std::string_view key);
    ItemList& EditItems();
    MemberMap& EditMembers();
    bool Remove(std::string_view key);

    // Numbers compare by value, and objects whatever the order of their members.
    bool operator==(const Json& other) const;

private:
    Json(Kind kind, int64_t integer);

    Kind m_kind = Kind::Null;
    bool m_isUnsigned = false; // m_integer holds the bits of a value above INT64_MAX
    int64_t m_integer = 0;
    double m_real = 0;
    std::string m_text;
    std::unique_ptr<ItemList> m_items;
    std::unique_ptr<MemberMap> m_members;
};

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool IsA = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IsA<Template<Args...>, Template> = true;

template <class T, class U>
bool AssignIfPresent(T& target, std::optional<U> value) {
    if (value)
        target = static_cast<T>(std::move(*value));
    return value.has_value();
}

} // namespace detail

template <class T>
bool Json::Into(T& target) const {
    if (IsNull())
        return false;
    if constexpr (std::is_same_v<T, Json>) {
        target = *this;
    } else if constexpr (std::is_same_v<T, bool>) {
        return detail::AssignIfPresent(target, TryBool());
    } else if constexpr (std::is_same_v<T, uint64_t>) {
        return detail::AssignIfPresent(target, TryULong());
    } else if constexpr (std::is_enum_v<T>) {
        return detail::AssignIfPresent(target, TryInt());
    } else if constexpr (std::is_integral_v<T>) {
        const auto value = TryLong();
        return value && std::in_range<T>(*value) && detail::AssignIfPresent(target, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return detail::AssignIfPresent(target, TryDouble());
    } else if constexpr (std::is_same_v<T, std::string>) {
        return detail::AssignIfPresent(target, TryString());
    } else if constexpr (std::is_same_v<T, DateTime> || std::is_same_v<T, DateTimeOffset>) {
        return detail::AssignIfPresent(target, T::TryParse(AsString()));
    } else if constexpr (detail::IsA<T, std::optional>) {
        typename T::value_type value{};
        if (!Into(value))
            return false;
        target = std::move(value);
    } else if constexpr (detail::IsA<T, std::vector>) {
        if (!IsArray())
            return false;
        target.clear();
        for (const Json& item : Items())
            target.push_back(item.As<typename T::value_type>());
    } else if constexpr (detail::IsA<T, OrderedSet>) {
        if (!IsArray())
            return false;
        target = T(As<std::vector<typename T::value_type>>());
    } else if constexpr (detail::IsA<T, OrderedMap>) {
        if (!IsObject())
            return false;
        target.Clear();
        for (const auto& [name, value] : Members()) {
            std::remove_const_t<typename T::value_type::first_type> key{};
            if (Json(name).Into(key))
                target.Set(key, value.template As<typename T::value_type::second_type>());
        }
    } else {
        target = T::FromJson(*this);
    }
    return true;
}

} // namespace engine
