#pragma once

#include "core/containers/null_key.h"
#include "core/formats/excel_cell.h"
#include "engine/prelude.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class BoxCollider;
class Text;
} // namespace engine

// Small conveniences over engine values, components, table values, texts and dates.
class UExt {
public:
    // Vectors and colours
    static Vector2 Vec2(Vector3 vector) { return vector; }
    [[nodiscard]] static Vector3 SetX(Vector3 vector, float x) { return {x, vector.y, vector.z}; }
    [[nodiscard]] static Vector3 SetY(Vector3 vector, float y) { return {vector.x, y, vector.z}; }
    [[nodiscard]] static Vector3 SetZ(Vector3 vector, float z) { return {vector.x, vector.y, z}; }
    static std::array<float, 4> Color2float4(Color color) { return {color.r, color.g, color.b, color.a}; }
    // White without four values.
    static Color float42Color(std::span<const float> values);
    // In the world, but without the object's scale and rotation.
    static Rect ToRect(const Ref<engine::BoxCollider>& collider);
    // In the x-z plane. The edges of smaller x and z are inside.
    static bool IsInPolygon(Vector3 position, std::span<const Vector3> polygon);

    // Objects and components. A component that is gone is left alone, and gives false.
    static bool IsNullOrEmpty(const engine::AnyRef& object) { return !object; }
    static bool IsEqual(const engine::AnyRef& a, const engine::AnyRef& b) { return a.Id() == b.Id() || (!a && !b); }
    static bool SetLocalPosition(const Ref<Component>& component, Vector3 position);
    static bool SetOffsetLocalPosition(const Ref<Component>& component, Vector3 offset);
    static void SetPos(const Ref<Component>& component, Vector3 position);
    static void SetX(const Ref<Component>& component, float x);
    static void SetY(const Ref<Component>& component, float y);
    static void AddY(const Ref<Component>& component, float dy);
    static void DestroyObject(const Ref<Component>& component);
    template <class T>
    static bool RemoveComponent(const Ref<Component>& component) {
        const Ref<T> found = component ? component->GetComponent<T>() : nullptr;
        Destroy(found);
        return found.WasSet();
    }
    template <class T>
    static bool SetEnableComponent(const Ref<Component>& component, bool enable) {
        const Ref<T> found = component ? component->GetComponent<T>() : nullptr;
        if (found)
            found->SetEnabled(enable);
        return found.WasSet();
    }
    static void ChangeLayer(const Ref<SceneObject>& object, std::string_view layerName);
    static bool ContainsLayer(uint32_t mask, int layer) { return (mask >> (layer & 31) & 1) != 0; }
    static void SetTextIfChanged(const Ref<engine::Text>& label, std::string_view newText);

    // Table values, read by way of their text. What cannot be read gives 0, except that a null Int32 is -1.
    static int Int32(const engine::Json& value);
    static uint32_t UInt32(const engine::Json& value);
    static float Float(const engine::Json& value);
    static bool Bool(const engine::Json& value);
    static std::string ToSafeString(const engine::Json& value);
    static bool HasValue(const ExcelCell* cell) { return cell && cell->HasValue(); }
    static const ExcelCell& Get(const engine::OrderedMap<std::string, ExcelCell>& cells, std::string_view key);
    static std::vector<std::string> StringArray(std::string cellData);

    // Keeps the value that a key has already, and skips the key 0.
    template <class Key, class Value>
    static void AddKeyValue(engine::OrderedMap<Key, Value>& dict, const std::type_identity_t<Key>& key,
                            std::type_identity_t<Value> value) {
        if constexpr (std::is_integral_v<Key>) {
            if (key == 0)
                return;
        }
        if (!IsNullKey(key))
            dict.TryAdd(key, std::move(value));
    }

    // Texts
    static std::string ToThousandthString(int64_t value) { return engine::ToText(value, "N0"); }
    static std::string StringDelChar(std::string_view source, std::string_view delChars);
    // Which of the texts first occurs in the source, other than at its very start; -1 for none.
    static int StringIndexOf(std::string_view source, const std::vector<std::string>& inStrs);
    // What follows the last ".".
    static std::string FileFixName(std::string_view file) { return std::string(file.substr(file.rfind('.') + 1)); }
    static std::string GetCharactorNUmberRandomCode(int len);

    // Dates. The texts hold Unix milliseconds.
    // The Monday of its week, at the same time of day.
    static engine::DateTime CalculateFirstDateOfWeek(engine::DateTime date);
    static int64_t ToUnixTimeMilliseconds(engine::DateTime date);
    // These two give the present for a text that is no date,
    static engine::DateTime ConvertUtcToDateTime(std::string_view utcTime);
    static engine::DateTimeOffset ConvertUtcToDateTimeOffset(std::string_view utcTimestamp);
    // and this throws.
    static engine::DateTime ConvertLongToLocalDateTime(std::string_view text);
    static bool IsToday(engine::DateTime date);
    // Whole units between the two, whichever is first.
    static int GetSubSeconds(engine::DateTime start, engine::DateTime end);
    static int GetSubMinutes(engine::DateTime start, engine::DateTime end);
    static int GetSubHours(engine::DateTime start, engine::DateTime end);
    static int GetSubDays(engine::DateTime start, engine::DateTime end);
};
