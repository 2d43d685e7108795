#include "core/extensions/u_ext.h"

#include "core/globals/globals.h"
#include "engine/canvas/text.h"
#include "engine/physics/collider.h"
#include "engine/values/json.h"
#include "engine/values/utf.h"

using engine::DateTime, engine::DateTimeOffset, engine::Json;

Color UExt::float42Color(std::span<const float> values) {
    return values.size() < 4 ? Color::White() : Color{values[0], values[1], values[2], values[3]};
}

Rect UExt::ToRect(const Ref<engine::BoxCollider>& collider) {
    return Rect::FromCenter(collider->Offset() + Vec2(collider->Object()->Position()), collider->Size());
}

bool UExt::IsInPolygon(Vector3 position, std::span<const Vector3> polygon) {
    bool inside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const glm::dvec3 from = polygon[i];
        const glm::dvec3 to = polygon[(i + 1) % polygon.size()];
        const bool spansPoint = std::min(from.z, to.z) <= position.z && position.z < std::max(from.z, to.z);
        if (spansPoint && position.x < (position.z - from.z) * (to.x - from.x) / (to.z - from.z) + from.x)
            inside = !inside;
    }
    return inside;
}

bool UExt::SetLocalPosition(const Ref<Component>& component, Vector3 position) {
    if (!component)
        return false;
    component->Object()->SetLocalPosition(position);
    return true;
}

bool UExt::SetOffsetLocalPosition(const Ref<Component>& component, Vector3 offset) {
    return component && SetLocalPosition(component, component->Object()->LocalPosition() + offset);
}

void UExt::SetPos(const Ref<Component>& component, Vector3 position) {
    if (component)
        component->Object()->SetPosition(position);
}

void UExt::SetX(const Ref<Component>& component, float x) {
    if (component)
        SetPos(component, SetX(component->Object()->Position(), x));
}

void UExt::SetY(const Ref<Component>& component, float y) {
    if (component)
        SetPos(component, SetY(component->Object()->Position(), y));
}

void UExt::AddY(const Ref<Component>& component, float dy) {
    if (component)
        component->Object()->Translate({0, dy, 0});
}

void UExt::DestroyObject(const Ref<Component>& component) {
    if (component)
        Destroy(component->Object());
}

void UExt::ChangeLayer(const Ref<SceneObject>& object, std::string_view layerName) {
    // The engine makes a layer of any name that it is asked for.
    if (layerName.empty())
        Log::Warning("Layer中不存在,请手动添加LayerName");
    else
        object->SetLayerRecursively(engine::Layers::Of(layerName));
}

void UExt::SetTextIfChanged(const Ref<engine::Text>& label, std::string_view newText) {
    if (label && label->GetText() != newText)
        label->SetText(std::string(newText));
}

int UExt::Int32(const Json& value) {
    return value.IsNull() ? -1 : engine::TryParseInt(value.AsString()).value_or(0);
}

uint32_t UExt::UInt32(const Json& value) {
    return Json(value.AsString()).As<uint32_t>();
}

float UExt::Float(const Json& value) {
    return engine::TryParseFloat(value.AsString()).value_or(0);
}

bool UExt::Bool(const Json& value) {
    const std::string word = engine::ToLower(value.AsString());
    return word == "x" || word == "true" || word == "t" || word == "1";
}

std::string UExt::ToSafeString(const Json& value) {
    return value.IsNull() ? "NULL" : value.AsString(value.Dump());
}

const ExcelCell& UExt::Get(const engine::OrderedMap<std::string, ExcelCell>& cells, std::string_view key) {
    const ExcelCell* cell = cells.Find(key);
    return cell ? *cell : ExcelCell::Empty;
}

std::vector<std::string> UExt::StringArray(std::string cellData) {
    return ExcelCell(std::move(cellData)).StringArray();
}

std::string UExt::StringDelChar(std::string_view source, std::string_view delChars) {
    const std::u32string unwanted = engine::ToUtf32(delChars);
    std::u32string text = engine::ToUtf32(source);
    std::erase_if(text, [&unwanted](char32_t c) { return unwanted.find(c) != std::u32string::npos; });
    return engine::ToUtf8(text);
}

int UExt::StringIndexOf(std::string_view source, const std::vector<std::string>& inStrs) {
    for (int i = 0; i < engine::CountOf(inStrs); ++i) {
        const size_t position = source.find(inStrs[i]);
        if (position != std::string_view::npos && position > 0)
            return i;
    }
    return -1;
}

std::string UExt::GetCharactorNUmberRandomCode(int len) {
    std::string code;
    while (std::ssize(code) < len)
        code += std::to_string(Globals::RandomInt(0, 9));
    return code;
}

DateTime UExt::CalculateFirstDateOfWeek(DateTime date) {
    const int daysSinceMonday = (static_cast<int>(date.DayOfWeek()) + 6) % 7;
    return date.AddDays(-daysSinceMonday);
}

int64_t UExt::ToUnixTimeMilliseconds(DateTime date) {
    return DateTimeOffset(date).ToUnixTimeMilliseconds();
}

DateTime UExt::ConvertUtcToDateTime(std::string_view utcTime) {
    if (!engine::TryParseLong(utcTime))
        Log::Error("[ConvertUtcToDateTime] error!{}", utcTime);
    return ConvertUtcToDateTimeOffset(utcTime).UtcDateTime();
}

DateTimeOffset UExt::ConvertUtcToDateTimeOffset(std::string_view utcTimestamp) {
    try {
        return DateTimeOffset::FromUnixTimeMilliseconds(engine::ParseLong(utcTimestamp));
    } catch (const std::logic_error&) {
        return DateTimeOffset::UtcNow();
    }
}

DateTime UExt::ConvertLongToLocalDateTime(std::string_view text) {
    return DateTimeOffset::FromUnixTimeMilliseconds(engine::ParseLong(text)).LocalDateTime();
}

bool UExt::IsToday(DateTime date) {
    return Globals::IsToday(date);
}

int UExt::GetSubSeconds(DateTime start, DateTime end) {
    return engine::TruncateToInt(std::abs((end - start).TotalSeconds()));
}

int UExt::GetSubMinutes(DateTime start, DateTime end) {
    return engine::TruncateToInt(std::abs((end - start).TotalMinutes()));
}

int UExt::GetSubHours(DateTime start, DateTime end) {
    return engine::TruncateToInt(std::abs((end - start).TotalHours()));
}

int UExt::GetSubDays(DateTime start, DateTime end) {
    return std::abs((end - start).Days());
}
