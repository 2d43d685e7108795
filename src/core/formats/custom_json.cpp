#include "core/formats/custom_json.h"

#include "engine/values/numbers.h"

#include <cmath>
#include <stdexcept>

namespace {

template <class T>
T Narrow(int64_t value) {
    if (!std::in_range<T>(value))
        throw std::out_of_range("JSON number out of range: " + std::to_string(value));
    return static_cast<T>(value);
}

} // namespace

template <class T>
CustomJSONObject CustomJSONObject::Holding(T value) {
    CustomJSONObject node;
    node.m_value = std::make_shared<Value>(std::in_place_type<T>, std::move(value));
    return node;
}

CustomJSONObject::CustomJSONObject(float value) : CustomJSONObject(Holding(value)) {}

CustomJSONObject::CustomJSONObject(double value) : CustomJSONObject(Holding(value)) {}

CustomJSONObject::CustomJSONObject(std::string text) : CustomJSONObject(Holding(std::move(text))) {}

CustomJSONObject CustomJSONObject::OfBool(bool value) {
    return Holding(value);
}

CustomJSONObject CustomJSONObject::OfInteger(int64_t value) {
    return Holding(value);
}

CustomJSONObject CustomJSONObject::CreateDict() {
    return Holding(Map());
}

CustomJSONObject CustomJSONObject::CreateList() {
    return Holding(Items());
}

CustomJSONObject CustomJSONObject::Clone() const {
    return IsDict() || IsList() ? CustomJSON::Deserialize(ToString()) : *this;
}

bool CustomJSONObject::IsDict() const {
    return std::holds_alternative<Map>(O());
}

bool CustomJSONObject::IsList() const {
    return std::holds_alternative<Items>(O());
}

bool CustomJSONObject::IsString() const {
    return std::holds_alternative<std::string>(O());
}

const CustomJSONObject::Value& CustomJSONObject::O() const {
    static const Value nothing;
    return m_value ? *m_value : nothing;
}

std::vector<CustomJSONObject::Member> CustomJSONObject::Dict() const {
    std::vector<Member> members;
    if (!IsDict())
        return members;
    for (const Map::Slot& slot : RequireDict().m_slots) {
        if (slot.used)
            members.push_back(slot.member);
    }
    return members;
}

CustomJSONObject::Items CustomJSONObject::List() const {
    return IsList() ? RequireList() : Items();
}

int CustomJSONObject::Count() const {
    if (IsDict())
        return static_cast<int>(RequireDict().m_slots.size() - RequireDict().m_gaps.size());
    return IsList() ? static_cast<int>(RequireList().size()) : -1;
}

std::string CustomJSONObject::S() const {
    if (const auto* text = std::get_if<std::string>(&O()))
        return *text;
    if (const auto* flag = std::get_if<bool>(&O()))
        return *flag ? "True" : "False";
    return IsNull() ? "" : CustomJSON::Serialize(*this);
}

bool CustomJSONObject::B() const {
    return IsString() ? engine::ParseBool(S()) : D() != 0;
}

int64_t CustomJSONObject::L() const {
    if (const auto* integer = std::get_if<int64_t>(&O()))
        return *integer;
    if (IsString())
        return engine::ParseLong(S());
    if (!(std::abs(D()) < 0x1p63))
        throw std::out_of_range("JSON number out of range: " + S());
    return engine::RoundToLong(D());
}

int CustomJSONObject::I() const {
    return Narrow<int>(L());
}

int16_t CustomJSONObject::Si() const {
    return Narrow<int16_t>(L());
}

double CustomJSONObject::D() const {
    return std::visit(
        []<class T>(const T& value) -> double {
            if constexpr (std::is_arithmetic_v<T>)
                return static_cast<double>(value);
            else if constexpr (std::is_same_v<T, std::string>)
                return engine::ParseDouble(value);
            else if constexpr (std::is_same_v<T, std::monostate>)
                return 0;
            else
                throw std::invalid_argument("A JSON object or array is not a number");
        },
        O());
}

CustomJSONObject CustomJSONObject::Get(int index) const {
    const Items& items = RequireList();
    return index >= 0 && index < std::ssize(items) ? items[index] : nullptr;
}

void CustomJSONObject::Set(int index, CustomJSONObject item) {
    Items& items = RequireList();
    if (index < 0)
        return;
    if (index >= std::ssize(items))
        items.resize(static_cast<size_t>(index) + 1);
    items[index] = std::move(item);
}

void CustomJSONObject::RemoveAt(int index) {
    Items& items = RequireList();
    if (index >= 0 && index < std::ssize(items))
        items.erase(items.begin() + index);
}

CustomJSONObject CustomJSONObject::Get(std::string_view key) const {
    const Map::Slot* slot = RequireDict().Find(key);
    return slot ? slot->member.second : nullptr;
}

bool CustomJSONObject::TryGet(std::string_view key, CustomJSONObject& json) const {
    json = Get(key);
    return !json.IsNull();
}

bool CustomJSONObject::ContainsKey(std::string_view key) const {
    return RequireDict().Find(key) != nullptr;
}

void CustomJSONObject::Set(std::string_view key, CustomJSONObject value) {
    Map& map = RequireDict();
    Map::Slot filled{{std::string(key), std::move(value)}};
    if (Map::Slot* slot = map.Find(key)) {
        *slot = std::move(filled);
    } else if (map.m_gaps.empty()) {
        map.m_slots.push_back(std::move(filled));
    } else {
        map.m_slots[map.m_gaps.back()] = std::move(filled);
        map.m_gaps.pop_back();
    }
}

void CustomJSONObject::Remove(std::string_view key) {
    Map& map = RequireDict();
    if (Map::Slot* slot = map.Find(key)) {
        *slot = {.member = {}, .used = false};
        map.m_gaps.push_back(static_cast<size_t>(slot - map.m_slots.data()));
    }
}

void CustomJSONObject::ChangeKeyName(std::string_view beforeName, std::string_view newName) {
    if (const CustomJSONObject node = Get(beforeName)) {
        Remove(beforeName);
        Set(newName, node);
    }
}

std::string CustomJSONObject::GetString(std::string_view key, std::string_view def) const {
    const CustomJSONObject node = Get(key);
    return node ? node.S() : std::string(def);
}

int CustomJSONObject::GetInt(std::string_view key, int def) const {
    const CustomJSONObject node = Get(key);
    return node ? node.I() : def;
}

int64_t CustomJSONObject::GetLong(std::string_view key, int64_t def) const {
    const CustomJSONObject node = Get(key);
    return node ? node.L() : def;
}

float CustomJSONObject::GetFloat(std::string_view key, float def) const {
    return static_cast<float>(GetDouble(key, def));
}

double CustomJSONObject::GetDouble(std::string_view key, double def) const {
    const CustomJSONObject node = Get(key);
    return node ? node.D() : def;
}

bool CustomJSONObject::GetBool(std::string_view key, bool def) const {
    const CustomJSONObject node = Get(key);
    return node ? node.B() : def;
}

bool CustomJSONObject::Equals(const CustomJSONObject& other) const {
    return std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::is_same_v<T, Items> || std::is_same_v<T, Map>)
                return *this == other;
            else
                return std::holds_alternative<T>(other.O()) && std::get<T>(other.O()) == value;
        },
        O());
}

size_t CustomJSONObject::GetHashCode() const {
    return IsDict() || IsList() ? std::hash<Value*>()(m_value.get()) : std::hash<std::string>()(S());
}

bool CustomJSONObject::operator==(const CustomJSONObject& other) const {
    return m_value == other.m_value;
}

CustomJSONObject::Items& CustomJSONObject::RequireList() const {
    if (!IsList())
        throw std::invalid_argument("This JSON node is not an array");
    return std::get<Items>(*m_value);
}

CustomJSONObject::Map& CustomJSONObject::RequireDict() const {
    if (!IsDict())
        throw std::invalid_argument("This JSON node is not an object");
    return std::get<Map>(*m_value);
}

CustomJSONObject::Map::Slot* CustomJSONObject::Map::Find(std::string_view key) {
    for (Slot& slot : m_slots) {
        if (slot.used && slot.member.first == key)
            return &slot;
    }
    return nullptr;
}
