#include "events/activity/activity_jigsaw.h"

#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "events/activity/activity_system.h"
#include "platform/storage/save_utils.h"
#include "platform/time/timer_system.h"

namespace Qelm::Activity::Jigsaw {

using engine::DateTimeOffset;
using engine::Json;
using namespace ActivityText;

namespace {

constexpr std::string_view kVersionKey = "JIGSAW_Version";
constexpr std::string_view kEndDateKey = "JIGSAW_EndDate";
constexpr std::string_view kCountKey = "JIGSAW_Count";
constexpr std::string_view kUnlockKey = "JIGSAW_UnlockPos";
constexpr std::string_view kClaimedKey = "JIGSAW_Claimed";

// Every item must be a whole number.
engine::OrderedSet<int> StrictNumbers(std::string_view text) {
    engine::OrderedSet<int> numbers;
    if (text.empty())
        return numbers;
    for (const std::string& item : engine::Split(text, ',')) {
        const auto number = engine::TryParseInt(item);
        if (!number)
            throw std::invalid_argument(fmt::format("\"{}\" is no position", item));
        numbers.Add(*number);
    }
    return numbers;
}

} // namespace

ActivityConfig_Jigsaw::ActivityConfig_Jigsaw(const std::string& config) {
    ReadConfig(config, [this](const Json& json) {
        if (json.IsObject() && json.Count() == 0)
            return;
        const auto period = ReadNoticedPeriod(json);
        if (!period) {
            LoadState = ActivityModuleState::Closed;
            return;
        }
        NoticeDate = period->notice;
        StartDate = period->start;
        EndDate = period->end;
        Cycle = json.GetInt("cycle");
        TotalJigsaw = json.GetInt("total_jigsaw");
        for (const auto& [key, rewards] : json["rewards"].Members()) {
            const auto count = engine::TryParseInt(key);
            if (!count)
                throw engine::JsonError(fmt::format("A reward's key is no count: {}", key));
            Rewards.Set(*count, RewardPackContainer::JsonArrayToContainer(rewards, "Jigsaw", {}));
        }
        LoadState = ActivityModuleState::Success;
    });
}

void ActivityData_Jigsaw::LoadFromLocal() {
    try {
        EndDate = ReadDate(SaveUtils::GetString(kEndDateKey));
        JigsawCount = SaveUtils::GetInt(kCountKey);
        UnlockPos = StrictNumbers(SaveUtils::GetString(kUnlockKey));
        ClaimedReward = StrictNumbers(SaveUtils::GetString(kClaimedKey));
    } catch (const std::exception&) {
        // What could not be read, and what comes after it, keep their defaults.
    }
    LoadState = ActivityModuleState::Success;
}

void ActivityData_Jigsaw::SaveToLocal() {
    SaveUtils::SetInt(kVersionKey, DataVersion());
    SaveUtils::SetString(kEndDateKey, DateText(EndDate));
    SaveUtils::SetInt(kCountKey, JigsawCount);
    SaveUtils::SetString(kUnlockKey, JoinNumbers(UnlockPos));
    SaveUtils::SetString(kClaimedKey, JoinNumbers(ClaimedReward));
}

void ActivityData_Jigsaw::SetCloudDataToLocalData(const Json& cloudJObject) {
    if (cloudJObject.Count() == 0) {
        SaveUtils::DeleteKey(kVersionKey);
        return;
    }
    if (const auto version = cloudJObject[kVersionKey].TryInt())
        SaveUtils::SetInt(kVersionKey, *version);
    else
        SaveUtils::DeleteKey(kVersionKey);
    if (const auto count = cloudJObject[kCountKey].TryInt())
        SaveUtils::SetInt(kCountKey, *count);
    for (const std::string_view key : {kEndDateKey, kUnlockKey, kClaimedKey}) {
        if (cloudJObject.Has(key))
            SaveUtils::SetString(key, cloudJObject[key].AsString());
    }
}

void Activity_Jigsaw::InitActivity(const std::string& config) {
    ActivityConfig = MakeShared<ActivityConfig_Jigsaw>(config);
    if (!AcceptConfig(*ActivityConfig))
        return;
    ActivityData = MakeShared<ActivityData_Jigsaw>();
    ActivityData->LoadFromLocal();
    m_info = MakeShared<JigsawInfo>();
    const DateTimeOffset now = TimerSystem::ServerUtcNow();
    const auto period = ActivityUtils::TryCalculateActivityDate(
        now, ActivityConfig->NoticeDate, ActivityConfig->StartDate, ActivityConfig->EndDate, ActivityConfig->Cycle);
    if (!period) {
        SetInitState(ActivityModuleState::Closed);
        return;
    }
    ActivityData_Jigsaw& data = *ActivityData;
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
