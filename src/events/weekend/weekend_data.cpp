/*
 * Carries the weekend's progress between memory and the stored records of WeekendRecord. The main
 * run's state has one save method for each small group of values, so a change can be written
 * without touching the rest, while the fog goal's counts and the tomato task are each loaded and
 * saved whole. The loaders give LoadState its result, and a missing record is read as a fresh
 * start, not as an error. Lists and counts are stored as text, and instants as tick counts in
 * which "not set" has its own value.
 */
#include "events/weekend/weekend_data.h"

#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "events/weekend/weekend_records.h"

namespace {

using engine::DateTimeOffset;
using engine::Json;
using R = WeekendRecord;

// A missing key and a stored number out of range both come back as MinValue, the mark for "not
// set".
DateTimeOffset InstantAt(const StoredLong& key) {
    return key.Exists() ? weekend_time::FromTicks(key.Get()) : DateTimeOffset::MinValue();
}

// Reads as many flags as the list holds; a list that cannot be read leaves `flags` as it was.
void ReadFlags(const std::string& text, std::vector<bool>& flags) {
    if (text.empty())
        return;
    const std::optional<Json> json = Json::TryParse(text);
    if (!json || !json->IsArray())
        return;
    // Filled on the side and moved over only at the end, so a bad entry cannot leave half a list:
    // [true, 1] changes nothing, while [true, false] gives a list of two.
    std::vector<bool> read;
    for (const Json& item : json->Items()) {
        if (!item.IsBool())
            return;
        read.push_back(item.AsBool());
    }
    flags = std::move(read);
}

std::string FlagsText(const std::vector<bool>& flags) {
    Json list = Json::Array();
    for (const bool flag : flags)
        list.Add(Json(flag));
    return list.Dump();
}

} // namespace

// Zero, negative and too large numbers become MinValue, so a damaged record reads as "not set"
// instead of reaching the constructor with ticks outside the valid range.
DateTimeOffset weekend_time::FromTicks(std::int64_t ticks) {
    if (ticks <= 0 || ticks > engine::DateTime::MaxTicks)
        return DateTimeOffset::MinValue();
    return DateTimeOffset(ticks, engine::TimeSpan());
}

// Uses the UTC ticks, so the offset is dropped but the moment kept: 12:00 at +02:00 is stored as
// 10:00 and read back as 10:00 with no offset.
std::int64_t weekend_time::ToTicks(const DateTimeOffset& instant) {
    return instant.UtcTicks();
}

// Both lists start with ten open flags, and that is what LoadData leaves in place when no readable
// list is stored.
ActivityData_Weekend::ActivityData_Weekend()
    : FreeCollectedArray(TierCount, false), GoldPassCollectedArray(TierCount, false) {}

void ActivityData_Weekend::LoadData() {
    DataVersion = R::Version.Get();
    hasPreview = R::Preview.Get();
    // Without a key the dates keep what they held before the call, whereas the energy and merge
    // pack instants below are reset to "not set".
    if (R::StartDate.Exists())
        startDate = InstantAt(R::StartDate);
    if (R::EndDate.Exists())
        endDate = InstantAt(R::EndDate);
    BuyGoldPass = R::BuyGoldPass.Get();
    CurrentPoints = R::Points.Get();
    currentEventNameID = R::EventID.Get();
    maplevelID = R::LevelID.Get();
    ReadFlags(R::FreeCollected.Get(), FreeCollectedArray);
    ReadFlags(R::GoldPassCollected.Get(), GoldPassCollectedArray);
    CurrentEnergy = R::CurrentEnergy.Get();
    energy_StartCountDown = InstantAt(R::EnergyStartCountDown);
    hasShowEnterDialogue = R::HasShowEnterDialogue.Get();
    hasShowTutorDialog = R::HasShowTutorDialog.Get();
    currentMergePack = R::CurrentMergePack.Get();
    mergePack_CountDownEnd = InstantAt(R::MergePackCountDownEnd);
    currentSpecialPack = R::CurrentSpecialPack.Get();
    isSpecialPack50FirstSet = R::IsShowSpecialPack50FirstSet.Get();
    hasSpecialPack50FirstCheck = R::HasShowSpecialPack50FirstCheck.Get();
    // These two describe the time since the load and have no record of their own, so each load
    // sets them afresh.
    hasSpecialPackRestart = true;
    hasSpecialPackBuy = false;
    LoadState = ActivityModuleState::Success;
}

void ActivityData_Weekend::SaveAll() const {
    // The version is written as a fixed 1; DataVersion only reports what was read and has no
    // effect on what is stored.
    R::Version.Set(1);
    Save_Preview();
    Save_Date();
    Save_BuyGoldPass();
    Save_CurrentPoints();
    Save_FreeCollected();
    Save_GoldPassCollected();
    Save_EventName();
    Save_MapLevelID();
    Save_Energy();
    Save_CurrentSpecialPack();
    Save_HasShowEnterDialogue();
}

void ActivityData_Weekend::Save_Preview() const {
    R::Preview.Set(hasPreview);
}

void ActivityData_Weekend::Save_Date() const {
    R::StartDate.Set(weekend_time::ToTicks(startDate));
    R::EndDate.Set(weekend_time::ToTicks(endDate));
}

void ActivityData_Weekend::Save_BuyGoldPass() const {
    R::BuyGoldPass.Set(BuyGoldPass);
}

void ActivityData_Weekend::Save_CurrentPoints() const {
    R::Points.Set(CurrentPoints);
}

void ActivityData_Weekend::Save_FreeCollected() const {
    R::FreeCollected.Set(FlagsText(FreeCollectedArray));
}

void ActivityData_Weekend::Save_GoldPassCollected() const {
    R::GoldPassCollected.Set(FlagsText(GoldPassCollectedArray));
}

void ActivityData_Weekend::Save_EventName() const {
    R::EventID.Set(currentEventNameID);
}

void ActivityData_Weekend::Save_MapLevelID() const {
    R::LevelID.Set(maplevelID);
}

// The key is deleted when no refill runs, so that the next load finds none, reads MinValue and
// CountdownRuns is false again.
void ActivityData_Weekend::Save_Energy() const {
    R::CurrentEnergy.Set(CurrentEnergy);
    if (CountdownRuns())
        R::EnergyStartCountDown.Set(weekend_time::ToTicks(energy_StartCountDown));
    else
        R::EnergyStartCountDown.Delete();
}

// The pack and its two flags are written together, so a change to one of the three needs only this
// call.
void ActivityData_Weekend::Save_CurrentSpecialPack() const {
    R::CurrentSpecialPack.Set(currentSpecialPack);
    R::IsShowSpecialPack50FirstSet.Set(isSpecialPack50FirstSet);
    R::HasShowSpecialPack50FirstCheck.Set(hasSpecialPack50FirstCheck);
}

void ActivityData_Weekend::Save_HasShowEnterDialogue() const {
    R::HasShowEnterDialogue.Set(hasShowEnterDialogue);
}

void ActivityData_Weekend::Save_CurrentMergePack() const {
    R::CurrentMergePack.Set(currentMergePack);
    R::MergePackCountDownEnd.Set(weekend_time::ToTicks(mergePack_CountDownEnd));
}

// The old counts are dropped first and new ones put in place only after the whole text is read.
// After an Error there are therefore no counts at all, never a part of them.
void ActivityData_WeekendFogGoal::LoadFromLocal() {
    fogGoalGiveCountDict.reset();
    const std::string text = R::FogGoalGiveCount.Get();
    if (text.empty()) {
        LoadState = ActivityModuleState::Success;
        return;
    }
    const std::optional<Json> json = Json::TryParse(text);
    if (!json || !json->IsObject()) {
        LoadState = ActivityModuleState::Error;
        return;
    }
    Counts counts;
    for (const auto& [group, items] : json->Members()) {
        if (!items.IsObject()) {
            LoadState = ActivityModuleState::Error;
            return;
        }
        auto& given = counts.GetOrAdd(group);
        for (const auto& [item, count] : items.Members()) {
            // Only whole numbers that TryInt can deliver are taken: 3 passes, while 2.5 or the
            // text "3" ends the loading with Error.
            const std::optional<int> number = count.IsInteger() ? count.TryInt() : std::nullopt;
            if (!number) {
                LoadState = ActivityModuleState::Error;
                return;
            }
            given.Set(item, *number);
        }
    }
    fogGoalGiveCountDict = std::move(counts);
    LoadState = ActivityModuleState::Success;
}

// No counts are stored as an empty text, which LoadFromLocal takes as a success with nothing given
// yet.
void ActivityData_WeekendFogGoal::SaveToLocal() const {
    R::FogGoalGiveCount.Set(fogGoalGiveCountDict ? Json(*fogGoalGiveCountDict).Dump() : std::string());
}

// Gives 0 when there are no counts, when the area is unknown or when the item is, so callers need
// not ask first whether anything was given.
int ActivityData_WeekendFogGoal::GetFogAreaGiveCount(const std::string& fogGroup, const std::string& item) const {
    if (!fogGoalGiveCountDict)
        return 0;
    const auto* given = fogGoalGiveCountDict->Find(fogGroup);
    return given ? given->Get(item, 0) : 0;
}

// Makes the missing levels on the way: the first gift of 2 stores 2, and 3 more make 5. The amount
// is added without comparing it with what the goal needs.
void ActivityData_WeekendFogGoal::AddFogAreaGiveCount(const std::string& fogGroup, const std::string& item,
                                                      int amount) {
    if (!fogGoalGiveCountDict)
        fogGoalGiveCountDict.emplace();
    auto& given = fogGoalGiveCountDict->GetOrAdd(fogGroup);
    given.Set(item, given.Get(item, 0) + amount);
}

// Unlike the fog goal's counts, what was read before a bad piece stays: "10,x,30" ends in Error
// with the points and the threshold 10 in place, and 30 is not reached.
void ActivityData_TomatoTask::LoadFromLocal() {
    points = R::TomatoTaskPoints.Get();
    claimedPoints.Clear();
    const std::string text = R::TomatoTaskClaim.Get();
    if (!text.empty()) {
        for (const std::string& piece : engine::Split(text, ',')) {
            const std::optional<int> threshold = engine::TryParseInt(piece);
            if (!threshold) {
                LoadState = ActivityModuleState::Error;
                return;
            }
            claimedPoints.Add(*threshold);
        }
    }
    LoadState = ActivityModuleState::Success;
}

// Claims of 10 and 30 are stored as "10,30", the form LoadFromLocal splits; with no claims the
// text is empty and reads back as none.
void ActivityData_TomatoTask::SaveToLocal() const {
    R::TomatoTaskPoints.Set(points);
    R::TomatoTaskClaim.Set(engine::Join(",", claimedPoints));
}
