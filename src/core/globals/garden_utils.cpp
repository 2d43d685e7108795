#include "core/globals/garden_utils.h"

#include "core/extensions/u_ext.h"
#include "core/time/clocks.h"
#include "engine/assets/content.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/values/json.h"
#include "engine/values/utf.h"
#include "platform/bridge/platform_sdk.h"
#include "settings/text/script_localization.h"

#include <malloc.h>

using engine::DateTime, engine::DateTimeOffset, engine::Replace, engine::Tweens;

engine::Bytes GardenUtils::CompressBytes(engine::ByteView data) {
    return data.empty() ? engine::Bytes() : engine::GzipCompress(data);
}

std::string GardenUtils::DecompressToString(engine::ByteView bytes) {
    return engine::RepairUtf8(engine::BytesToString(DecompressBytes(bytes)));
}

engine::Bytes GardenUtils::DecompressBytes(engine::ByteView bytes) {
    if (bytes.empty())
        return {};
    auto unpacked = engine::GzipDecompress(bytes);
    if (!unpacked)
        throw std::runtime_error("The data is not a whole gzip stream");
    return std::move(*unpacked);
}

bool GardenUtils::IsTestUser() {
    static const auto testUsers =
        engine::Json::Parse(engine::content::ReadText("test_users.json").value_or("[]")).As<std::vector<std::string>>();
    return engine::Contains(testUsers, PlatformSdk::Instance().GetFirebaseUserId());
}

std::string GardenUtils::DoSubstitutions(std::string_view locKey, std::string_view prefabName,
                                         std::string_view iconPrefab, int timesToComplete) {
    std::string text = ScriptLocalization::Get(locKey);
    if (const auto object = prefabName.empty() ? std::nullopt : FindObjectNames(prefabName)) {
        const std::string level = object->visibleLevel ? engine::ToText(*object->visibleLevel) : "?";
        text = Replace(text, "{NAME}", object->name);
        text = Replace(text, "{PLURAL}", object->plural);
        text = Replace(text, "{0}", object->name);
        text = Replace(text, "{Lvl}", ScriptLocalization::Script::ObjectLevelLabel() + " " + level);
    } else {
        text = Replace(text, "{PLURAL}", ScriptLocalization::Get("Obj/Name/" + std::string(iconPrefab), "???"));
    }
    const std::string count = engine::ToText(timesToComplete);
    text = Replace(text, "{#}", count);
    text = Replace(text, "{DNW}", ScriptLocalization::Script::Goal_DoesNotWork());
    return Replace(text, "{0}", count);
}

DateTime GardenUtils::GetMondayOfCurrentWeek() {
    return UExt::CalculateFirstDateOfWeek(DateTime::Today());
}

int GardenUtils::GetWeekDay() {
    const engine::DayOfWeek day = QzDate::UtcNow().DayOfWeek();
    return day == engine::DayOfWeek::Sunday ? 7 : static_cast<int>(day);
}

DateTimeOffset GardenUtils::SafeParseStringToDateTimeOffset(std::string_view str, DateTimeOffset defaultValue) {
    const auto parsed = DateTimeOffset::TryParse(str, engine::DateTimeKind::Utc);
    return parsed ? parsed->ToUniversalTime() : defaultValue;
}

std::pair<int, int> GardenUtils::ParseRange(std::string_view input) {
    if (input.empty())
        return {0, 0};
    const auto parts = engine::Split(input, ',');
    return {engine::ParseInt(parts[0]), engine::ParseInt(parts[parts.size() > 1 ? 1 : 0])};
}

GiftReward GardenUtils::ToGiftReward(const engine::Json& dict, std::string_view itemKey, std::string_view numKey) {
    const auto count = engine::TryParseInt(dict.GetString(numKey));
    if (!dict.Has(itemKey) || !count)
        return {};
    const std::string name = dict.GetString(itemKey);
    PrepareSeasonItem(name);
    return {name, *count};
}

void GardenUtils::AlignUIElement(const Ref<SceneObject>& follower, const Ref<SceneObject>& target,
                                 const Ref<engine::Camera>& uiCamera) {
    const Vector2 screenPoint = uiCamera ? uiCamera->WorldToScreenPoint(target->Position()) : target->Position();
    follower->SetLocalPosition(
        {follower->Parent()->GetComponent<engine::RectTransform>()->ScreenToLocal(screenPoint), 0});
}

void GardenUtils::PlayShakeAnimation(const Ref<SceneObject>& targetButton) {
    if (!targetButton)
        return;
    targetButton->SetLocalScale(Vector3(1));
    Tweens::Sequence(targetButton)
        .Append(Tweens::Scale(targetButton, 0.9f, 0.05f))
        .Append(Tweens::Scale(targetButton, 1.1f, 0.1f))
        .Append(Tweens::Scale(targetButton, 1.0f, 0.05f))
        .SetEase(engine::Ease::OutBack);
}

void GardenUtils::CleanMemory() {
    malloc_trim(0);
}
