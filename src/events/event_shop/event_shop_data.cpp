#include "events/event_shop/event_shop_data.h"

#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "events/activity/activity_base.h"
#include "platform/storage/save_utils.h"

namespace {

using engine::Json;
using Qelm::Activity::ActivityText::DateText;
using Qelm::Activity::ActivityText::ReadDate;

struct BadRecord : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Every piece must be a whole number; an empty text is the empty set.
engine::OrderedSet<int> StrictNumbers(std::string_view text) {
    engine::OrderedSet<int> numbers;
    if (text.empty())
        return numbers;
    for (const std::string& piece : engine::Split(text, ',')) {
        const std::optional<int> number = engine::TryParseInt(piece);
        if (!number)
            throw BadRecord(fmt::format("\"{}\" is no whole number", piece));
        numbers.Add(*number);
    }
    return numbers;
}

engine::OrderedSet<std::string> Names(std::string_view text) {
    engine::OrderedSet<std::string> names;
    if (text.empty())
        return names;
    for (std::string& piece : engine::Split(text, ','))
        names.Add(std::move(piece));
    return names;
}

engine::OrderedMap<std::string, int> Counts(std::string_view text) {
    engine::OrderedMap<std::string, int> counts;
    if (text.empty())
        return counts;
    const Json json = Json::Parse(text);
    if (!json.IsObject())
        throw BadRecord("the counts are no object");
    for (const auto& [name, count] : json.Members()) {
        const std::optional<int> number = count.TryInt();
        if (!number)
            throw BadRecord(fmt::format("the count of \"{}\" is no whole number", name));
        counts.Set(name, *number);
    }
    return counts;
}

std::string CountsText(const engine::OrderedMap<std::string, int>& counts) {
    return Json(counts).Dump();
}

template <class Set>
std::string Joined(const Set& items) {
    return engine::Join(",", items);
}

ActivityState Loaded(const std::function<void()>& read) {
    try {
        read();
        return ActivityState::Playing;
    } catch (const std::exception&) {
        return ActivityState::Error;
    }
}

// The stored value of a key as the cloud copy holds it.
Json StoredInt(std::string_view key) {
    return Json(SaveUtils::GetInt(key));
}

} // namespace

void ActivityData_EventShop::LoadFromLocal() {
    LoadState = Loaded([this] {
        endDate = ReadDate(SaveUtils::GetString(SaveKey_EndDate));
        eventCoins = SaveUtils::GetInt(SaveKey_EventCoins);
        shopPoints = SaveUtils::GetInt(SaveKey_ShopPoints);
        buyShopItems = Counts(SaveUtils::GetString(SaveKey_BuyShopItems));
        claimedShopPointsReward = StrictNumbers(SaveUtils::GetString(SaveKey_Claimed));
    });
}

void ActivityData_EventShop::SaveToLocal() const {
    SaveUtils::SetString(SaveKey_EndDate, DateText(endDate));
    SaveUtils::SetInt(SaveKey_EventCoins, eventCoins);
    SaveUtils::SetInt(SaveKey_ShopPoints, shopPoints);
    SaveUtils::SetString(SaveKey_BuyShopItems, CountsText(buyShopItems));
    SaveUtils::SetString(SaveKey_Claimed, Joined(claimedShopPointsReward));
}

void ActivityData_EventShopTask::LoadFromLocal() {
    LoadState = Loaded([this] {
        endDate = ReadDate(SaveUtils::GetString(SaveKey_EndDate));
        points = SaveUtils::GetInt(SaveKey_Points);
        progressDic = Counts(SaveUtils::GetString(SaveKey_Progress));
        claimedTasks = Names(SaveUtils::GetString(SaveKey_ClaimTask));
        claimedPointsReward = StrictNumbers(SaveUtils::GetString(SaveKey_ClaimeReward));
    });
}

void ActivityData_EventShopTask::SaveToLocal() const {
    SaveUtils::SetString(SaveKey_EndDate, DateText(endDate));
    SaveUtils::SetInt(SaveKey_Points, points);
    SaveUtils::SetString(SaveKey_Progress, CountsText(progressDic));
    SaveUtils::SetString(SaveKey_ClaimTask, Joined(claimedTasks));
    SaveUtils::SetString(SaveKey_ClaimeReward, Joined(claimedPointsReward));
}

void ActivityData_EventShopProgress::LoadFromLocal() {
    LoadState = Loaded([this] {
        buyProgressPass = SaveUtils::GetBool(SaveKey_BuyProgressPass);
        progress_Count = SaveUtils::GetInt(SaveKey_Progress);
        claimedTasks = StrictNumbers(SaveUtils::GetString(SaveKey_ClaimTask));
    });
}

void ActivityData_EventShopProgress::SaveToLocal() const {
    SaveUtils::SetBool(SaveKey_BuyProgressPass, buyProgressPass);
    SaveUtils::SetInt(SaveKey_Progress, progress_Count);
    SaveUtils::SetString(SaveKey_ClaimTask, Joined(claimedTasks));
}

Json ActivityData_EventShopProgress::GetLocalDataForCloudData() {
    if (!SaveUtils::HasKey(SaveKey_BuyProgressPass))
        return Json::Object();
    return Json::Object({{SaveKey_BuyProgressPass, Json(SaveUtils::GetBool(SaveKey_BuyProgressPass))},
                         {SaveKey_Progress, StoredInt(SaveKey_Progress)},
                         {SaveKey_ClaimTask, Json(SaveUtils::GetString(SaveKey_ClaimTask))}});
}

namespace {

// A member's text: a string's content, or any other value as written.
std::string TextOf(const Json& value) {
    return value.IsString() ? value.AsString() : value.Dump();
}

} // namespace

void ActivityData_EventShopProgress::SetCloudDataToLocalData(const Json& cloud) {
    if (!cloud.IsObject() || cloud.Count() == 0) {
        for (const char* key : {SaveKey_BuyProgressPass, SaveKey_Progress, SaveKey_ClaimTask})
            SaveUtils::DeleteKey(key);
        return;
    }
    if (const Json* bought = cloud.Find(SaveKey_BuyProgressPass)) {
        const std::string text = engine::ToLower(TextOf(*bought));
        if (text == "true" || text == "false")
            SaveUtils::SetBool(SaveKey_BuyProgressPass, text == "true");
        else
            SaveUtils::DeleteKey(SaveKey_BuyProgressPass);
    }
    if (const Json* count = cloud.Find(SaveKey_Progress)) {
        if (const std::optional<int> number = engine::TryParseInt(TextOf(*count)))
            SaveUtils::SetInt(SaveKey_Progress, *number);
        else
            SaveUtils::DeleteKey(SaveKey_Progress);
    }
    if (const Json* claimed = cloud.Find(SaveKey_ClaimTask))
        SaveUtils::SetString(SaveKey_ClaimTask, TextOf(*claimed));
}

void ActivityData_EventShopCyclePack::LoadFromLocal() {
    try {
        EndDate = ReadDate(SaveUtils::GetString(SaveKey_EndData));
        currentIndex = SaveUtils::GetInt(SaveKey_Index);
    } catch (const std::exception&) {
        EndDate = engine::DateTimeOffset::MinValue();
        currentIndex = 0;
    }
    LoadState = ActivityState::Playing;
}

void ActivityData_EventShopCyclePack::SaveToLocal() const {
    SaveUtils::SetString(SaveKey_EndData, DateText(EndDate));
    SaveUtils::SetInt(SaveKey_Index, currentIndex);
}

Json ActivityData_EventShopCyclePack::GetLocalDataForCloudData() {
    if (!SaveUtils::HasKey(SaveKey_EndData))
        return Json::Object();
    return Json::Object(
        {{SaveKey_EndData, Json(SaveUtils::GetString(SaveKey_EndData))}, {SaveKey_Index, StoredInt(SaveKey_Index)}});
}

void ActivityData_EventShopCyclePack::SetCloudDataToLocalData(const Json& cloud) {
    if (!cloud.IsObject() || cloud.Count() == 0)
        return;
    try {
        if (const Json* end = cloud.Find(SaveKey_EndData))
            SaveUtils::SetString(SaveKey_EndData, TextOf(*end));
        if (const Json* index = cloud.Find(SaveKey_Index)) {
            if (const std::optional<int> number = engine::TryParseInt(TextOf(*index)))
                SaveUtils::SetInt(SaveKey_Index, *number);
        }
    } catch (const std::exception&) {
        // A member that cannot be taken is left out.
    }
}
