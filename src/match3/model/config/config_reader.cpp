/*
 * Converts JSON strictly into typed values and reports a mismatch as a ConfigError. Each level of
 * reading that wraps its work in ReadingFrom puts its name in front of the message, so the error
 * tells where the fault lies.
 */
#include "match3/model/config/config_reader.h"

#include "core/wq/direction.h"

namespace match3 {
namespace {

template <class T>
T Expect(std::optional<T> value, const char* kind) {
    if (!value) {
        throw ConfigError(fmt::format("expected {}", kind));
    }
    return std::move(*value);
}

} // namespace

void ReadValue(const Json& json, int& value) {
    value = Expect(json.TryInt(), "a number");
}

void ReadValue(const Json& json, bool& value) {
    value = Expect(json.TryBool(), "true or false");
}

void ReadValue(const Json& json, std::string& value) {
    value = Expect(json.TryString(), "a text");
}

void ReadValue(const Json& json, Vector2& direction) {
    direction = DirectionUtil::IntToV2(ValueOf<int>(json));
}

const std::vector<Json>& ListOf(const Json& json) {
    if (!json.IsArray()) {
        throw ConfigError("expected a list");
    }
    return json.Items();
}

const Json::MemberMap& MembersOf(const Json& json) {
    if (!json.IsObject()) {
        throw ConfigError("expected an object");
    }
    return json.Members();
}

void ReadSheet(std::string_view fileName, const Json& root,
               const std::function<void(const std::string&, const Json&)>& apply) {
    // Null is let through so that a file that failed to load reaches the error below, while a list
    // or a plain value returns with nothing applied.
    if (!root.IsNull() && !root.IsObject()) {
        return;
    }
    ReadingFrom(fileName, [&] {
        if (root.Count() == 0) {
            throw ConfigError("the file is missing or unreadable, or holds no sheet");
        }
        for (const auto& [name, entry] : MembersOf(root.Members().begin()->second)) {
            // The names nest: an entry energyMax without its value gives CommonConf: energyMax:
            // "value" is missing.
            ReadingFrom(name, [&] { apply(name, entry); });
        }
    });
}

// Only a reference is kept, so the JSON must outlive the reader.
ConfigReader::ConfigReader(const Json& object) : m_object(object) {
    if (!object.IsObject()) {
        throw ConfigError("expected an object");
    }
}

const Json& ConfigReader::Required(std::string_view key) const {
    if (!Has(key)) {
        throw ConfigError(fmt::format("\"{}\" is missing", key));
    }
    return m_object[key];
}

void ConfigReader::OptionalNumbers(std::string_view key, std::vector<int>& field) const {
    // 7 and [7] both give a list of one; a missing or null member leaves the field as it was.
    if (m_object[key].IsArray()) {
        Required(key, field);
    } else if (Has(key)) {
        field = {ValueOf<int>(m_object[key])};
    }
}

Json ConfigWriter::Write(Vector2 direction) {
    return DirectionUtil::V2ToInt(direction);
}

} // namespace match3
