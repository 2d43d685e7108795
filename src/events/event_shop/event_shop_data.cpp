/*
 * Keeps the event shop's progress in the key-value store as four records: the shop, its tasks, its
 * progress pass and its cycle pack. LoadFromLocal fills a record's fields from its keys and
 * SaveToLocal writes them all back, with maps and sets folded into text on the way. The pass and
 * the cycle pack also have a cloud form, whose static methods work on the stored keys and not on a
 * loaded object. After SetCloudDataToLocalData a record must therefore be loaded again before it
 * is used or saved, or its old fields overwrite what came from the cloud.
 */
#include "events/event_shop/event_shop_data.h"

#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "events/activity/activity_base.h"
#include "events/jigsaw/jigsaw_cycle_pack.h"

namespace {

using engine::Json;
using Qelm::Activity::ActivityText::DateText;
using Qelm::Activity::ActivityText::ReadCounts;
using Qelm::Activity::ActivityText::ReadDate;
using Qelm::Activity::ActivityText::ReadNames;
using Qelm::Activity::ActivityText::ReadStrictNumbers;

// Gives a JSON object of name to count, such as {"3":2} for slot 3 bought twice, which ReadCounts
// takes back on load.
std::string CountsText(const engine::OrderedMap<std::string, int>& counts) {
    return Json(counts).Dump();
}

template <class Set>
std::string Joined(const Set& items) {
    // Claimed thresholds 100 and 300 become "100,300".
    return engine::Join(",", items);
}

// The fields are assigned one by one inside read, so a throw midway leaves the earlier ones loaded
// and the later ones as they were. Playing says only that the record could be read.
ActivityState Loaded(const std::function<void()>& read) {
    try {
        read();
        return ActivityState::Playing;
    } catch (const std::exception&) {
        return ActivityState::Error;
    }
}

} // namespace

// The texts are the names under which the values are stored, so changing one leaves what a player
// has already saved unread. The three names of the progress pass are also the member names of its
// cloud object.
const StoredText ActivityData_EventShop::SaveKey_EndDate{"ES_EndDate", BackedUp{61}};
const StoredInt ActivityData_EventShop::SaveKey_EventCoins{"ES_EventCoins", BackedUp{62}};
const StoredInt ActivityData_EventShop::SaveKey_ShopPoints{"ES_ShopPoints", BackedUp{63}};
const StoredText ActivityData_EventShop::SaveKey_BuyShopItems{"ES_BuyShopItems", BackedUp{64}};
const StoredText ActivityData_EventShop::SaveKey_Claimed{"ES_Claimed", BackedUp{65}};
const StoredText ActivityData_EventShopTask::SaveKey_EndDate{"ES_GOALS_EndDate", BackedUp{66}};
const StoredInt ActivityData_EventShopTask::SaveKey_Points{"ES_GOALS_Points", BackedUp{67}};
const StoredText ActivityData_EventShopTask::SaveKey_Progress{"ES_GOALS_Progress", BackedUp{68}};
const StoredText ActivityData_EventShopTask::SaveKey_ClaimTask{"ES_GOALS_Claim_Task", BackedUp{69}};
const StoredText ActivityData_EventShopTask::SaveKey_ClaimeReward{"ES_GOALS_Claim_Reward", BackedUp{70}};
const StoredFlag ActivityData_EventShopProgress::SaveKey_BuyProgressPass{"ES_Progress_BuyPass", BackedUp{71}};
const StoredInt ActivityData_EventShopProgress::SaveKey_Progress{"ES_Progress_Count", BackedUp{72}};
const StoredText ActivityData_EventShopProgress::SaveKey_ClaimTask{"ES_Progress_Claim_Task", BackedUp{73}};
const StoredText ActivityData_EventShopCyclePack::SaveKey_EndData{"ES_CyclePack_EndDate", BackedUp{74}};
const StoredInt ActivityData_EventShopCyclePack::SaveKey_Index{"ES_CyclePack_Index", BackedUp{75}};

void ActivityData_EventShop::LoadFromLocal() {
    LoadState = Loaded([this] {
        endDate = ReadDate(SaveKey_EndDate.Get());
        eventCoins = SaveKey_EventCoins.Get();
        shopPoints = SaveKey_ShopPoints.Get();
        buyShopItems = ReadCounts(SaveKey_BuyShopItems.Get());
        claimedShopPointsReward = ReadStrictNumbers(SaveKey_Claimed.Get());
    });
}

// Writes the fields whatever LoadState says, so an object that was not loaded first puts its
// defaults over the stored run. Each line mirrors one in LoadFromLocal; a new field needs both.
void ActivityData_EventShop::SaveToLocal() const {
    SaveKey_EndDate.Set(DateText(endDate));
    SaveKey_EventCoins.Set(eventCoins);
    SaveKey_ShopPoints.Set(shopPoints);
    SaveKey_BuyShopItems.Set(CountsText(buyShopItems));
    SaveKey_Claimed.Set(Joined(claimedShopPointsReward));
}

void ActivityData_EventShopTask::LoadFromLocal() {
    LoadState = Loaded([this] {
        endDate = ReadDate(SaveKey_EndDate.Get());
        points = SaveKey_Points.Get();
        progressDic = ReadCounts(SaveKey_Progress.Get());
        // Goal ids are text and go through ReadNames, while the claimed thresholds below are
        // numbers and go through ReadStrictNumbers.
        claimedTasks = ReadNames(SaveKey_ClaimTask.Get());
        claimedPointsReward = ReadStrictNumbers(SaveKey_ClaimeReward.Get());
    });
}

void ActivityData_EventShopTask::SaveToLocal() const {
    SaveKey_EndDate.Set(DateText(endDate));
    SaveKey_Points.Set(points);
    SaveKey_Progress.Set(CountsText(progressDic));
    SaveKey_ClaimTask.Set(Joined(claimedTasks));
    SaveKey_ClaimeReward.Set(Joined(claimedPointsReward));
}

// The pass record holds no end date, and its claimed steps are kept by count: steps at 20 and 50
// are stored as "20,50".
void ActivityData_EventShopProgress::LoadFromLocal() {
    LoadState = Loaded([this] {
        buyProgressPass = SaveKey_BuyProgressPass.Get();
        progress_Count = SaveKey_Progress.Get();
        claimedTasks = ReadStrictNumbers(SaveKey_ClaimTask.Get());
    });
}

void ActivityData_EventShopProgress::SaveToLocal() const {
    SaveKey_BuyProgressPass.Set(buyProgressPass);
    SaveKey_Progress.Set(progress_Count);
    SaveKey_ClaimTask.Set(Joined(claimedTasks));
}

Json ActivityData_EventShopProgress::GetLocalDataForCloudData() {
    // The pass flag stands for the whole record, since SaveToLocal writes it together with the
    // other two keys, even when the pass was not bought.
    if (!SaveKey_BuyProgressPass.Exists())
        return Json::Object();
    return Json::Object({{SaveKey_BuyProgressPass.Name(), Json(SaveKey_BuyProgressPass.Get())},
                         {SaveKey_Progress.Name(), Json(SaveKey_Progress.Get())},
                         {SaveKey_ClaimTask.Name(), Json(SaveKey_ClaimTask.Get())}});
}

namespace {

// A member's text: a string's content, or any other value as written.
std::string TextOf(const Json& value) {
    return value.IsString() ? value.AsString() : value.Dump();
}

} // namespace

void ActivityData_EventShopProgress::SetCloudDataToLocalData(const Json& cloud) {
    // An empty object is what GetLocalDataForCloudData gives for a record never stored, so taking
    // it over clears the three keys here too.
    if (!cloud.IsObject() || cloud.Count() == 0) {
        SaveKey_BuyProgressPass.Delete();
        SaveKey_Progress.Delete();
        SaveKey_ClaimTask.Delete();
        return;
    }
    if (const Json* bought = cloud.Find(SaveKey_BuyProgressPass.Name())) {
        // Lower case lets the boolean true and the texts "true" and "True" all count. Any other
        // text, such as "1", deletes the key. A member missing from the cloud object leaves the
        // local value alone.
        const std::string text = engine::ToLower(TextOf(*bought));
        if (text == "true" || text == "false")
            SaveKey_BuyProgressPass.Set(text == "true");
        else
            SaveKey_BuyProgressPass.Delete();
    }
    if (const Json* count = cloud.Find(SaveKey_Progress.Name())) {
        // Both 12 and "12" store 12; text that is no whole number deletes the key.
        if (const std::optional<int> number = engine::TryParseInt(TextOf(*count)))
            SaveKey_Progress.Set(*number);
        else
            SaveKey_Progress.Delete();
    }
    // Stored without being parsed; the text is first read as numbers at the next LoadFromLocal.
    if (const Json* claimed = cloud.Find(SaveKey_ClaimTask.Name()))
        SaveKey_ClaimTask.Set(TextOf(*claimed));
}

void ActivityData_EventShopCyclePack::LoadFromLocal() {
    try {
        EndDate = ReadDate(SaveKey_EndData.Get());
        currentIndex = SaveKey_Index.Get();
    } catch (const std::exception&) {
        // Both fields are reset together, so an end date read before the throw is not paired with
        // an index that starts again.
        EndDate = engine::DateTimeOffset::MinValue();
        currentIndex = 0;
    }
    // Set on both paths, so this record does not report Error as the other three can.
    LoadState = ActivityState::Playing;
}

void ActivityData_EventShopCyclePack::SaveToLocal() const {
    SaveKey_EndData.Set(DateText(EndDate));
    SaveKey_Index.Set(currentIndex);
}

Json ActivityData_EventShopCyclePack::GetLocalDataForCloudData() {
    return cycle_pack::CloudCopy(SaveKey_EndData, SaveKey_Index);
}

// Takes the same two keys as GetLocalDataForCloudData hands out; the two calls have to stay in
// step.
void ActivityData_EventShopCyclePack::SetCloudDataToLocalData(const Json& cloud) {
    cycle_pack::TakeCloudCopy(cloud, SaveKey_EndData, SaveKey_Index);
}
