/*
 * Runs a picture collected piece by piece in dated periods. InitActivity parses the configuration,
 * loads the saved progress, and asks ActivityUtils which period covers the present. It then clears
 * the progress, moves its end date or leaves it alone, and copies configuration and progress into
 * the JigsawInfo that Info() hands out. SetCloudDataToLocalData writes to the same stored keys
 * that LoadFromLocal reads, so cloud values count only if they are written before InitActivity
 * runs.
 */
#include "events/activity/activity_jigsaw.h"

#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "events/activity/activity_system.h"
#include "platform/storage/stored_key.h"
#include "platform/time/timer_system.h"

namespace Qelm::Activity::Jigsaw {

using engine::DateTimeOffset;
using engine::Json;
using namespace ActivityText;

const StoredInt PictureKeys::Version{"JIGSAW_Version", BackedUp{50}};
const StoredText PictureKeys::EndDate{"JIGSAW_EndDate", BackedUp{51}};
const StoredInt PictureKeys::Count{"JIGSAW_Count", BackedUp{52}};
const StoredText PictureKeys::UnlockPos{"JIGSAW_UnlockPos", BackedUp{53}};
const StoredText PictureKeys::Claimed{"JIGSAW_Claimed", BackedUp{54}};

namespace {

const StoredInt& kVersionKey = PictureKeys::Version;
const StoredText& kEndDateKey = PictureKeys::EndDate;
const StoredInt& kCountKey = PictureKeys::Count;
const StoredText& kUnlockKey = PictureKeys::UnlockPos;
const StoredText& kClaimedKey = PictureKeys::Claimed;

} // namespace

ActivityConfig_Jigsaw::ActivityConfig_Jigsaw(const std::string& config) {
    ReadConfig(config, [this](const Json& json) {
        if (json.IsObject() && json.Count() == 0)
            return;
        if (!ReadPeriod(json))
            return;
        TotalJigsaw = json.GetInt("total_jigsaw");
        for (const auto& [key, rewards] : json["rewards"].Members()) {
            const auto count = engine::TryParseInt(key);
            // The keys of "rewards" are numbers of collected pieces written as text. One that does
            // not parse as an integer aborts the reading before Success is set.
            if (!count)
                throw engine::JsonError(fmt::format("A reward's key is no count: {}", key));
            Rewards.Set(*count, RewardPackContainer::JsonArrayToContainer(rewards, "Jigsaw", {}));
        }
        // Set last, so a configuration that lacks a period or throws on a reward is not marked as
        // usable here.
        LoadState = ActivityModuleState::Success;
    });
}

void ActivityData_Jigsaw::LoadFromLocal() {
    try {
        EndDate = ReadDate(kEndDateKey.Get());
        JigsawCount = kCountKey.Get();
        UnlockPos = ReadStrictNumbers(kUnlockKey.Get());
        ClaimedReward = ReadStrictNumbers(kClaimedKey.Get());
    } catch (const std::exception&) {
        // What could not be read, and what comes after it, keep their defaults.
    }
    LoadState = ActivityModuleState::Success;
}

void ActivityData_Jigsaw::SaveToLocal() {
    kVersionKey.Set(DataVersion());
    kEndDateKey.Set(DateText(EndDate));
    kCountKey.Set(JigsawCount);
    kUnlockKey.Set(JoinNumbers(UnlockPos));
    kClaimedKey.Set(JoinNumbers(ClaimedReward));
}

void ActivityData_Jigsaw::SetCloudDataToLocalData(const Json& cloudJObject) {
    if (cloudJObject.Count() == 0) {
        kVersionKey.Delete();
        return;
    }
    if (const auto version = cloudJObject[kVersionKey.Name()].TryInt())
        kVersionKey.Set(*version);
    else
        kVersionKey.Delete();
    if (const auto count = cloudJObject[kCountKey.Name()].TryInt())
        kCountKey.Set(*count);
    // A text the cloud copy does not mention keeps its local value, and so does the count above.
    // Only the version is deleted when it is missing.
    for (const StoredText* key : {&kEndDateKey, &kUnlockKey, &kClaimedKey}) {
        if (cloudJObject.Has(key->Name()))
            key->Set(cloudJObject[key->Name()].AsString());
    }
}

void Activity_Jigsaw::InitActivity(const std::string& config) {
    ActivityConfig = MakeShared<ActivityConfig_Jigsaw>(config);
    if (!AcceptConfig(*ActivityConfig))
        return;
    ActivityData = MakeShared<ActivityData_Jigsaw>();
    ActivityData->LoadFromLocal();
    // Replaced before the period is known: with no current period, Info() gives an empty
    // JigsawInfo rather than the one from an earlier start.
    m_info = MakeShared<JigsawInfo>();
    const DateTimeOffset now = TimerSystem::ServerUtcNow();
    const auto period = ActivityUtils::TryCalculateActivityDate(
        now, ActivityConfig->NoticeDate, ActivityConfig->StartDate, ActivityConfig->EndDate, ActivityConfig->Cycle);
    if (!period) {
        SetInitState(ActivityModuleState::Closed);
        return;
    }
    ActivityData_Jigsaw& data = *ActivityData;
    // The saved end date tells which period the progress belongs to. Once it has passed, the
    // pieces and claims are wiped. If it still lies ahead but the configuration now gives another
    // end, only the date moves: with the 10th saved, the 12th configured and today the 9th, the
    // collected pieces stay.
    if (now > data.EndDate) {
        data.EndDate = period->end;
        data.JigsawCount = 0;
        data.UnlockPos.Clear();
        data.ClaimedReward.Clear();
        data.SaveToLocal();
    } else if (period->end != data.EndDate) {
        data.EndDate = period->end;
        data.SaveToLocal();
    }
    *m_info = JigsawInfo{period->notice,
                         period->start,
                         period->end,
                         data.JigsawCount,
                         ActivityConfig->TotalJigsaw,
                         data.UnlockPos,
                         data.ClaimedReward,
                         ActivityConfig->Rewards};
    SetInitState(ActivityModuleState::Success);
    ArmRefreshTimer(data.EndDate);
}

} // namespace Qelm::Activity::Jigsaw
