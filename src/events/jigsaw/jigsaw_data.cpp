/*
 * Moves the event's three records, the picture, the task track and the cycle pack's turn, between
 * memory and the key-value store. Loading turns text into dates, sets and counts and ends by
 * setting LoadState; saving writes all keys of a record in the matching form. Loading and saving
 * must therefore change together. The cycle pack also passes its two keys to and from the cloud
 * backup, straight from the store and without touching a loaded record.
 */
#include "events/jigsaw/jigsaw_data.h"

#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "events/activity/activity_base.h"
#include "events/activity/activity_jigsaw.h"
#include "events/jigsaw/jigsaw_cycle_pack.h"

namespace {

using engine::Json;
using Qelm::Activity::ActivityText::DateText;
using Qelm::Activity::ActivityText::ReadCounts;
using Qelm::Activity::ActivityText::ReadDate;
using Qelm::Activity::ActivityText::ReadNames;
using Qelm::Activity::ActivityText::ReadStrictNumbers;
using Picture = Qelm::Activity::Jigsaw::PictureKeys;

// An empty or damaged date is the earliest one, which any run has passed.
engine::DateTimeOffset DateOf(const std::string& text) {
    // Nothing stored yet is the usual case on a first start, so it is answered without going
    // through an exception. Because the earliest date lies before any present moment, a check such
    // as `now > EndDate` in cycle_pack::ResetForRun holds and the record starts afresh.
    if (text.empty())
        return engine::DateTimeOffset::MinValue();
    try {
        return ReadDate(text);
    } catch (const std::exception&) {
        return engine::DateTimeOffset::MinValue();
    }
}

// A set that holds 3 and 7 is stored as "3,7"; the loaders read this form back with
// ReadStrictNumbers or ReadNames.
template <class Set>
std::string Joined(const Set& items) {
    return engine::Join(",", items);
}

} // namespace

// The names are how saved progress is found again, so changing one makes the stored value under
// the old name unreachable. Keys that carry BackedUp belong to the cloud backup.
const StoredText ActivityData_JigsawTask::SaveKey_EndDate{"JIGSAW_GOALS_EndDate", BackedUp{55}};
const StoredText ActivityData_JigsawTask::SaveKey_Progress{"JIGSAW_GOALS_Progress", BackedUp{56}};
const StoredText ActivityData_JigsawTask::SaveKey_ClaimTask{"JIGSAW_GOALS_Claim_Task", BackedUp{57}};
const StoredText ActivityData_JigsawTask::SaveKey_ClaimReward{"JIGSAW_GOALS_Claim_Reward", BackedUp{58}};
const StoredText ActivityData_JigsawCyclePack::SaveKey_EndDate{"JIGSAW_CyclePack_EndDate", BackedUp{59}};
const StoredInt ActivityData_JigsawCyclePack::SaveKey_Index{"JIGSAW_CyclePack_Index", BackedUp{60}};

// These have no BackedUp mark, since what was bought or shown by itself is kept on the device
// alone.
const StoredFlag JigsawPackKeys::ExtraPayPack{"JIGSAW_ExtraPayPack"};
const StoredFlag JigsawPackKeys::ExtraPayPack_AutoShow{"JIGSAW_ExtraPayPack_AutoShow"};
const StoredFlag JigsawPackKeys::ExtraGemsPack{"JIGSAW_ExtraGemsPack"};
const StoredFlag JigsawPackKeys::ExtraGemsPack_AutoShow{"JIGSAW_ExtraGemsPack_AutoShow"};
const StoredFlag JigsawPackKeys::ExtraCyclePack_AutoShow{"JIGSAW_ExtraCyclePack_AutoShow"};
const StoredInt JigsawPackKeys::ExtraPayPack2_Index{"JIGSAW_ExtraPayPack2_Index"};
const StoredFlag JigsawPackKeys::ExtraPayPack2_AutoShow{"JIGSAW_ExtraPayPack2_AutoShow"};
const StoredFlag JigsawPackKeys::ThreeAddOnePack{"JIGSAW_ThreeAddOnePack"};
const StoredFlag JigsawPackKeys::ThreeAddOnePack_AutoShow{"JIGSAW_ThreeAddOnePack_AutoShow"};
const StoredInt JigsawPackKeys::Match3_ContinueWinTimes{"Goal_Match3_ContinueWinTimes"};

// A damaged date does not fail the record, as DateOf turns it into the earliest one; a damaged
// list does. The fields are filled in order, so if UnlockPos cannot be read, EndDate and
// JigsawCount are already new while ClaimedReward is still the old one.
void ActivityData_Jigsaw::LoadFromLocal() {
    try {
        EndDate = DateOf(Picture::EndDate.Get());
        JigsawCount = Picture::Count.Get();
        UnlockPos = ReadStrictNumbers(Picture::UnlockPos.Get());
        ClaimedReward = ReadStrictNumbers(Picture::Claimed.Get());
        LoadState = ActivityModuleState::Success;
    } catch (const std::exception&) {
        LoadState = ActivityModuleState::Error;
    }
}

void ActivityData_Jigsaw::SaveToLocal() const {
    Picture::Version.Set(DataVersion);
    Picture::EndDate.Set(DateText(EndDate));
    Picture::Count.Set(JigsawCount);
    Picture::UnlockPos.Set(Joined(UnlockPos));
    Picture::Claimed.Set(Joined(ClaimedReward));
}

// Progress, claimed tasks and claimed points are read strictly in this order, and a failure in one
// leaves the later ones as they were. Success is set last, so it vouches for all four fields.
void ActivityData_JigsawTask::LoadFromLocal() {
    try {
        EndDate = DateOf(SaveKey_EndDate.Get());
        progressDic = ReadCounts(SaveKey_Progress.Get());
        claimedTasks = ReadNames(SaveKey_ClaimTask.Get());
        claimedPoints = ReadStrictNumbers(SaveKey_ClaimReward.Get());
        LoadState = ActivityModuleState::Success;
    } catch (const std::exception&) {
        LoadState = ActivityModuleState::Error;
    }
}

void ActivityData_JigsawTask::SaveToLocal() const {
    SaveKey_EndDate.Set(DateText(EndDate));
    // Progress needs a number for each goal id, so it is stored as a JSON object and not as a
    // joined list: a goal "a" at 3 becomes {"a":3}.
    SaveKey_Progress.Set(Json(progressDic).Dump());
    SaveKey_ClaimTask.Set(Joined(claimedTasks));
    SaveKey_ClaimReward.Set(Joined(claimedPoints));
}

// Losing the turn costs little, so a failure gives a usable record instead of Error. Both fields
// are reset together, because the date may already have been read when the index fails; with the
// earliest date, the next ResetForRun gives the record the current run's end.
void ActivityData_JigsawCyclePack::LoadFromLocal() {
    try {
        EndDate = DateOf(SaveKey_EndDate.Get());
        currentIndex = SaveKey_Index.Get();
    } catch (const std::exception&) {
        currentIndex = 0;
        EndDate = engine::DateTimeOffset::MinValue();
    }
    LoadState = ActivityModuleState::Success;
}

void ActivityData_JigsawCyclePack::SaveToLocal() const {
    SaveKey_EndDate.Set(DateText(EndDate));
    SaveKey_Index.Set(currentIndex);
}

// Reads the stored keys and not an object, so a turn changed in memory is included only after
// SaveToLocal.
Json ActivityData_JigsawCyclePack::GetLocalDataForCloudData() {
    return cycle_pack::CloudCopy(SaveKey_EndDate, SaveKey_Index);
}

void ActivityData_JigsawCyclePack::SetCloudDataToLocalData(const Json& cloud) {
    cycle_pack::TakeCloudCopy(cloud, SaveKey_EndDate, SaveKey_Index);
}
