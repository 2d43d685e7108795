#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/prelude.h"
#include "engine/values/json.h"

namespace match3 {

using engine::Json;

// A configuration file breaks its layout. The message holds the keys that lead to the fault.
struct ConfigError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Runs `read`, and adds the name of a file, record or key to the message of any ConfigError that it throws.
template <class Read>
void ReadingFrom(std::string_view place, Read read) {
    try {
        read();
    } catch (const ConfigError& error) {
        throw ConfigError(std::string(place) + ": " + error.what());
    }
}

// Strict conversions: a value of the wrong kind throws ConfigError. A Vector2 is stored as a direction code, an
// enumeration as its number, and a record is built by its constructor.
void ReadValue(const Json& json, int& value);
void ReadValue(const Json& json, bool& value);
void ReadValue(const Json& json, std::string& value);
void ReadValue(const Json& json, Vector2& direction);
const std::vector<Json>& ListOf(const Json& json);
const Json::MemberMap& MembersOf(const Json& json);
// Hands each entry of a sheet file to `apply`, with its name. The sheet is the first member of the root object; a root
// that is no object holds no entries, and a missing one is an error.
void ReadSheet(std::string_view fileName, const Json& root,
               const std::function<void(const std::string&, const Json&)>& apply);

template <class T>
void ReadValue(const Json& json, T& value) {
    if constexpr (std::is_enum_v<T>) {
        int number = 0;
        ReadValue(json, number);
        value = static_cast<T>(number);
    } else {
        value = T(json);
    }
}

template <class T>
void ReadValue(const Json& json, std::vector<T>& list) {
    list.clear();
    for (const Json& item : ListOf(json)) {
        ReadValue(item, list.emplace_back());
    }
}

template <class T>
void ReadValue(const Json& json, std::optional<T>& value) {
    ReadValue(json, value.emplace());
}

template <class T>
T ValueOf(const Json& json) {
    T value{};
    ReadValue(json, value);
    return value;
}

// An enumeration value by its name in any case, or by its number.
template <class Enum>
Enum EnumByName(const std::string& name) {
    if (const auto value = engine::ParseEnum<Enum>(name, true)) {
        return *value;
    }
    throw ConfigError("unknown name \"" + name + "\"");
}

// Reads the members of one JSON object into the fields of a record. A member that holds null counts as missing.
class ConfigReader {
public:
    explicit ConfigReader(const Json& object);

    bool Has(std::string_view key) const { return !m_object[key].IsNull(); }
    const Json& Required(std::string_view key) const;

    template <class T>
    void Required(std::string_view key, T& field) const {
        const Json& member = Required(key);
        ReadingFrom(key, [&] { ReadValue(member, field); });
    }

    // Leaves the field alone when the member is missing.
    template <class T>
    void Optional(std::string_view key, T& field) const {
        if (Has(key)) {
            Required(key, field);
        }
    }

    // A list of integers that may be written as a single one.
    void OptionalNumbers(std::string_view key, std::vector<int>& field) const;

private:
    const Json& m_object;
};

// Builds the JSON object of a record, leaving out what the layout leaves out.
class ConfigWriter {
public:
    template <class T>
    ConfigWriter& Always(std::string_view key, const T& value) {
        m_object.Set(key, Write(value));
        return *this;
    }

    template <class T>
    ConfigWriter& When(bool condition, std::string_view key, const T& value) {
        return condition ? Always(key, value) : *this;
    }

    template <class T>
    ConfigWriter& IfPresent(std::string_view key, const std::optional<T>& value) {
        return value ? Always(key, *value) : *this;
    }

    template <class Container>
    ConfigWriter& IfAny(std::string_view key, const Container& items) {
        return When(!items.empty(), key, items);
    }

    ConfigWriter& IfPositive(std::string_view key, int value) { return When(value > 0, key, value); }
    ConfigWriter& IfTrue(std::string_view key, bool value) { return When(value, key, value); }

    Json Done() { return std::move(m_object); }

private:
    static Json Write(Vector2 direction);

    template <class T>
    static Json Write(const T& value) {
        if constexpr (requires { value.GetJsonData(); }) {
            return value.GetJsonData();
        } else {
            return Json(value);
        }
    }

    template <class T>
    static Json Write(const std::vector<T>& items) {
        Json list = Json::Array();
        for (const T& item : items) {
            list.Add(Write(item));
        }
        return list;
    }

    Json m_object = Json::Object();
};

} // namespace match3
