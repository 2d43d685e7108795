/*
 * Gathers small helpers that garden features share: gzip packing, parsers, date lookups, a reward
 * built from a table row, two UI effects and the return of freed heap memory. Most stand alone,
 * taking their input as arguments and keeping nothing. Two things outlive a call: the test user
 * list, read once, and trimWaiting, through which CleanMemoryOnceFreed and TrimWhenOthersRest keep
 * a single trim pending.
 */
#include "core/globals/garden_utils.h"

#include "core/extensions/u_ext.h"
#include "core/time/clocks.h"
#include "engine/assets/content.h"
#include "engine/async/at_work.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/scene/freeing.h"
#include "engine/system/idle_work.h"
#include "engine/tween/tweens.h"
#include "engine/values/json.h"
#include "engine/values/utf.h"
#include "match3/model/types.h"
#include "platform/bridge/platform_sdk.h"
#include "progress/goals/task_lists.h"
#include "ui/framework/ui_global.h"

#include <malloc.h>
#include <utility>

using engine::DateTime, engine::DateTimeOffset, engine::Tweens;

engine::Bytes GardenUtils::CompressBytes(engine::ByteView data) {
    // A gzip stream of no data still has a header and trailer, so empty input is passed through as
    // empty. DecompressBytes does the same, and the round trip holds.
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
    // Read on the first call and kept, so a later change to the file is not seen. Without the file
    // the list is empty and nobody is a test user.
    static const auto testUsers =
        engine::Json::Parse(engine::content::ReadText("test_users.json").value_or("[]")).As<std::vector<std::string>>();
    return engine::Contains(testUsers, PlatformSdk::Instance().GetFirebaseUserId());
}

std::string GardenUtils::ElementColor2ObjectTarget(match3::ElementColor color) {
    switch (color) {
    case match3::ElementColor::Red: return "Tomato";
    case match3::ElementColor::Blue: return "Water";
    case match3::ElementColor::Green: return "Apple";
    case match3::ElementColor::Yellow: return "Cheese";
    case match3::ElementColor::Purple: return "Onion";
    case match3::ElementColor::Brown: return "Pumpkin";
    default: return "";
    }
}

DateTime GardenUtils::GetMondayOfCurrentWeek() {
    // Goes by the local date, while GetWeekDay goes by the server's clock, so near midnight the
    // two can disagree about the day.
    return UExt::CalculateFirstDateOfWeek(DateTime::Today());
}

int GardenUtils::GetWeekDay() {
    const engine::DayOfWeek day = QzDate::UtcNow().DayOfWeek();
    // Sunday alone needs moving, to the end of the week; the other days keep their own numbers.
    return day == engine::DayOfWeek::Sunday ? 7 : static_cast<int>(day);
}

DateTimeOffset GardenUtils::SafeParseStringToDateTimeOffset(std::string_view str, DateTimeOffset defaultValue) {
    const auto parsed = DateTimeOffset::TryParse(str, engine::DateTimeKind::Utc);
    // The default comes back as it was given, without conversion to UTC.
    return parsed ? parsed->ToUniversalTime() : defaultValue;
}

std::pair<int, int> GardenUtils::ParseRange(std::string_view input) {
    if (input.empty())
        return {0, 0};
    const auto parts = engine::Split(input, ',');
    // "2,7" gives (2, 7) and "5" gives (5, 5). Parts after the second are ignored, so "2,7,9" also
    // gives (2, 7).
    return {engine::ParseInt(parts[0]), engine::ParseInt(parts[parts.size() > 1 ? 1 : 0])};
}

GiftReward GardenUtils::ToGiftReward(const engine::Json& dict, std::string_view itemKey, std::string_view numKey) {
    const auto count = engine::TryParseInt(dict.GetString(numKey));
    if (!dict.Has(itemKey) || !count)
        return {};
    return {UIGlobal::TryGetSeasonItemNowPrefab(dict.GetString(itemKey)), *count};
}

void GardenUtils::AlignUIElement(const Ref<SceneObject>& follower, const Ref<SceneObject>& target,
                                 const Ref<engine::Camera>& uiCamera) {
    // Without a camera the target's position is itself taken as the screen point. The follower
    // must have a parent with a RectTransform, since the result is in that parent's space.
    const Vector2 screenPoint = uiCamera ? uiCamera->WorldToScreenPoint(target->Position()) : target->Position();
    follower->SetLocalPosition(
        {follower->Parent()->GetComponent<engine::RectTransform>()->ScreenToLocal(screenPoint), 0});
}

void GardenUtils::PlayShakeAnimation(const Ref<SceneObject>& targetButton) {
    if (!targetButton)
        return;
    // Starts from full size, even if an earlier shake left the button part-way. The three steps
    // take 0.2 seconds together.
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

namespace {

// Set from the request for a trim until just before the trim runs. It is a plain bool, so it must
// stay on one thread.
bool trimWaiting = false;

// In the first idle time that finds no other thread at work, and so none holding its heap's lock.
void TrimWhenOthersRest() {
    engine::WhenIdle([] {
        // Another thread is busy: ask for the next idle time and leave trimWaiting set, so that
        // requests made meanwhile still join this one.
        if (engine::AtWork::Anyone())
            return TrimWhenOthersRest();
        trimWaiting = false;
        malloc_trim(0);
    });
}

} // namespace

void GardenUtils::CleanMemoryOnceFreed() {
    // One trim at a time: a later change of scene while one waits finds what it leaves.
    if (std::exchange(trimWaiting, true))
        return;
    engine::WhenAllFreed(TrimWhenOthersRest);
}

void GardenUtils::ExecuteShopCategoryTask(CategoryID categoryID) {
    ReportToTaskLists(GameActionTypeID::Shop, 1, categoryID);
}
