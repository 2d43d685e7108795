#include "engine/values/json.h"

#include "engine/values/numbers.h"
#include "engine/values/strings.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

const Json& NullValue() {
    static const Json null;
    return null;
}

} // namespace

Json::Json() = default;

Json::Json(std::nullptr_t) {}

Json::Json(Kind kind, int64_t integer) : m_kind(kind), m_integer(integer) {}

Json::Json(uint64_t value) : Json(Kind::Integer, static_cast<int64_t>(value)) {
    m_isUnsigned = m_integer < 0;
}

// By way of its text, so that 0.1f is written as 0.1.
Json::Json(float value) : Json(ParseDouble(RoundTripText(value))) {}

Json::Json(double value) : m_kind(Kind::Real), m_real(value) {}

Json::Json(const char* text) : Json(std::string(text)) {}

Json::Json(std::string_view text) : Json(std::string(text)) {}

Json::Json(std::string text) : m_kind(Kind::String), m_text(std::move(text)) {}

Json::Json(DateTime date) : Json(date.ToIsoString()) {}

Json::Json(DateTimeOffset date) : Json(date.ToIsoString()) {}

Json::Json(const Json& other)
    : m_kind(other.m_kind),
      m_isUnsigned(other.m_isUnsigned),
      m_integer(other.m_integer),
      m_real(other.m_real),
      m_text(other.m_text),
      m_items(other.m_items ? std::make_unique<ItemList>(*other.m_items) : nullptr),
      m_members(other.m_members ? std::make_unique<MemberMap>(*other.m_members) : nullptr) {}

Json::Json(Json&& other) noexcept = default;

Json& Json::operator=(Json other) noexcept {
    m_kind = other.m_kind;
    m_isUnsigned = other.m_isUnsigned;
    m_integer = other.m_integer;
    m_real = other.m_real;
    m_text.swap(other.m_text);
    m_items.swap(other.m_items);
    m_members.swap(other.m_members);
    return *this;
}

Json::~Json() = default;

Json Json::Object() {
    return {Kind::Object, 0};
}

Json Json::Object(std::initializer_list<std::pair<std::string_view, Json>> members) {
    Json object = Object();
    for (const auto& [key, value] : members)
        object.Set(key, value);
    return object;
}

Json Json::Array() {
    return {Kind::Array, 0};
}

Json Json::Array(std::initializer_list<Json> items) {
    return ArrayOf(items);
}

std::optional<bool> Json::TryBool() const {
    if (IsString())
        return TryParseBool(m_text);
    const auto number = TryDouble();
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<int> Json::TryInt() const {
    const auto value = TryLong();
    return value && std::in_range<int>(*value) ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

std::optional<int64_t> Json::TryLong() const {
    if (IsBool() || (IsInteger() && !m_isUnsigned))
        return m_integer;
    if (m_kind == Kind::Real && std::abs(m_real) < 0x1p63)
        return RoundToLong(m_real);
    return IsString() ? TryParseLong(m_text) : std::nullopt;
}

std::optional<uint64_t> Json::TryULong() const {
    if (IsString())
        return TryParseULong(m_text);
    if (m_isUnsigned)
        return static_cast<uint64_t>(m_integer);
    const auto value = TryLong();
    return value && *value >= 0 ? std::optional(static_cast<uint64_t>(*value)) : std::nullopt;
}

std::optional<double> Json::TryDouble() const {
    if (m_isUnsigned)
        return static_cast<double>(static_cast<uint64_t>(m_integer));
    if (IsBool() || IsInteger())
        return static_cast<double>(m_integer);
    if (m_kind == Kind::Real)
        return m_real;
    return IsString() ? TryParseDouble(m_text) : std::nullopt;
}

std::optional<std::string> Json::TryString() const {
    switch (m_kind) {
    case Kind::String: return m_text;
    case Kind::Bool: return m_integer != 0 ? "True" : "False";
    case Kind::Integer: return m_isUnsigned ? ToText(static_cast<uint64_t>(m_integer)) : ToText(m_integer);
    case Kind::Real: return FloatText(m_real);
    default: return std::nullopt;
    }
}

bool Json::AsBool(bool fallback) const {
    return TryBool().value_or(fallback);
}

int Json::AsInt(int fallback) const {
    return TryInt().value_or(fallback);
}

int64_t Json::AsLong(int64_t fallback) const {
    return TryLong().value_or(fallback);
}

float Json::AsFloat(float fallback) const {
    return static_cast<float>(AsDouble(fallback));
}

double Json::AsDouble(double fallback) const {
    return TryDouble().value_or(fallback);
}

std::string Json::AsString(std::string_view fallback) const {
    return TryString().value_or(std::string(fallback));
}

int Json::Count() const {
    return IsArray() ? static_cast<int>(Items().size()) : Members().Count();
}

const Json::ItemList& Json::Items() const {
    static const ItemList none;
    return m_items ? *m_items : none;
}

const Json::MemberMap& Json::Members() const {
    static const MemberMap none;
    return m_members ? *m_members : none;
}

const Json& Json::operator[](int index) const {
    return index >= 0 && index < std::ssize(Items()) ? Items()[index] : NullValue();
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = Find(key);
    return member ? *member : NullValue();
}

const Json* Json::Find(std::string_view key) const {
    return Members().Find(key);
}

Json* Json::Find(std::string_view key) {
    return m_members ? m_members->Find(key) : nullptr;
}

const Json& Json::GetIgnoreCase(std::string_view key) const {
    if (const Json* exact = Find(key))
        return *exact;
    for (const auto& [name, value] : Members()) {
        if (name.size() == key.size() && EqualsIgnoreCase(name, key))
            return value;
    }
    return NullValue();
}

Json& Json::Set(std::string_view key, Json value) {
    EditMembers().Set(key, std::move(value));
    return *this;
}

Json& Json::Add(Json item) {
    EditItems().push_back(std::move(item));
    return *this;
}

Json& Json::GetOrAdd(std::string_view key) {
    return EditMembers().GetOrAdd(key);
}

Json::ItemList& Json::EditItems() {
    if (!IsNull() && !IsArray())
        throw JsonError("This JSON value is not an array");
    m_kind = Kind::Array;
    if (!m_items)
        m_items = std::make_unique<ItemList>();
    return *m_items;
}

Json::MemberMap& Json::EditMembers() {
    if (!IsNull() && !IsObject())
        throw JsonError("This JSON value is not an object");
    m_kind = Kind::Object;
    if (!m_members)
        m_members = std::make_unique<MemberMap>();
    return *m_members;
}

bool Json::Remove(std::string_view key) {
    return m_members && m_members->Remove(key);
}

bool Json::operator==(const Json& other) const {
    if (m_kind != other.m_kind)
        return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    if (IsArray())
        return Items() == other.Items();
    if (IsObject()) {
        return Count() == other.Count() && std::ranges::all_of(Members(), [&other](const auto& member) {
                   const Json* twin = other.Find(member.first);
                   return twin && *twin == member.second;
               });
    }
    return m_integer == other.m_integer && m_isUnsigned == other.m_isUnsigned && m_real == other.m_real &&
           m_text == other.m_text;
}

} // namespace engine
