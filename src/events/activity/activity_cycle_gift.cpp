/*
 * Keeps two kinds of gift pack series, each with a saved index into its packs and a saved end
 * date. CycleGift is started by an in-app message: SaveNewCycleGiftPack adopts the message's
 * configuration and saves it with its key, and ClaimReward moves the index on by one pack. Its
 * InitActivity therefore ignores the argument and rebuilds a running series from the saved values.
 * CycleGift2 takes its configuration from InitActivity and its period from a repeating schedule,
 * to which Reconcile fits the saved values. Both copy the outcome into m_info and, while the
 * series runs, arm a refresh for the end date.
 */
#include "events/activity/activity_cycle_gift.h"

#include "economy/billing/in_app_message_pack_data.h"
#include "engine/values/json.h"
#include "events/activity/activity_system.h"
#include "platform/config/remote_config_system.h"
#include "platform/storage/stored_key.h"
#include "platform/time/timer_system.h"

namespace Qelm::Activity {

using engine::DateTimeOffset;
using engine::Json;
using namespace ActivityText;

namespace {

constexpr std::string_view kPackSource = "cycle_pack";

RewardPackContainer PackRewards(const Json& pack) {
    return pack.Has("rewards")
               ? RewardPackContainer::JsonArrayToContainer(pack["rewards"], std::string(kPackSource), {})
               : RewardPackContainer(std::string(kPackSource), {});
}

} // namespace

namespace CycleGift {

namespace {

const StoredInt kVersionKey{"IAMA_CycleGift_Version"};
const StoredInt kOldVersionKey{"IAMA_CycleGif_Version"};
const StoredText kEndDateKey{"IAMA_CycleGift_EndDate"};
const StoredInt kIndexKey{"IAMA_CycleGift_Index"};
const StoredText kConfigKeyKey{"IAMA_CycleGift_RemoteConfigKey"};
const StoredText kConfigKey{"IAMA_CycleGift_RemoteConfig"};
const StoredText kDisplayNameKey{"IAMA_CycleGift_DisplayName"};
constexpr std::string_view kDefaultName = "cycle_gift";

// Moves the version from the old key to the new one at first reading, writing the new before
// deleting the old so that an interruption loses nothing. With both keys present the new one wins;
// with neither, the version is 0.
int ReadVersion() {
    if (kVersionKey.Exists())
        return kVersionKey.Get();
    if (!kOldVersionKey.Exists())
        return 0;
    const int version = kOldVersionKey.Get();
    kVersionKey.Set(version);
    kOldVersionKey.Delete();
    return version;
}

} // namespace

ActivityConfig_CycleGift::ActivityConfig_CycleGift(const std::string& config) {
    ReadConfig(config, [this](const Json& json) {
        if (json.Has("duration") && json.GetInt("duration") < 1) {
            LoadState = ActivityModuleState::Closed;
            return;
        }
        duration = json.GetInt("duration");
        title = json.GetString("title");
        for (const Json& pack : json["packages"].Items()) {
            // The number of packs read so far gives the default ID: the third pack, if it names
            // none, becomes "cycle_pack_2", and a pack inserted before it would change that.
            const std::string fallbackId = fmt::format("cycle_pack_{}", GiftPacks.size());
            GiftPacks.push_back({pack.GetString("type"), pack.GetInt("pay_id"), pack.GetString("pack_id", fallbackId),
                                 pack.GetInt("cost"), PackRewards(pack)});
        }
        LoadState = ActivityModuleState::Success;
    });
}

// Reads each saved format by its version. Version 1 takes the configuration from a fixed remote
// key; 2, 3 and anything below 1 take the saved text; above 3 the saved remote key is looked up,
// with the saved text as a fallback. The display name is read from version 3 on, and earlier ones
// get the default. Values are not written back in the current format here; SaveToLocal does that.
void ActivityData_CycleGift::LoadFromLocal() {
    try {
        const int version = ReadVersion();
        EndDate = ReadDate(kEndDateKey.Get());
        currentIndex = kIndexKey.Get();
        const std::string storedConfig = kConfigKey.Get();
        if (version == 1) {
            remoteConfig = RemoteConfigSystem::Instance().GetRemoteConfig_String("activity_cycle_gift");
            displayName = kDefaultName;
        } else if (version == 2 || version <= 0) {
            remoteConfig = storedConfig;
            displayName = kDefaultName;
        } else if (version == 3) {
            remoteConfig = storedConfig;
            displayName = kDisplayNameKey.Get();
        } else {
            if (kConfigKeyKey.Exists()) {
                remoteConfigKey = kConfigKeyKey.Get();
                if (!remoteConfigKey.empty())
                    remoteConfig = RemoteConfigSystem::Instance().GetRemoteConfig_String(remoteConfigKey);
            }
            if (remoteConfig.empty())
                remoteConfig = storedConfig;
            displayName = kDisplayNameKey.Get();
        }
    } catch (const std::exception&) {
        currentIndex = 0;
        // The minimum date makes InitActivity treat the gift as not running, so a half-read
        // configuration is not adopted.
        EndDate = DateTimeOffset::MinValue();
    }
    LoadState = ActivityModuleState::Success;
}

void ActivityData_CycleGift::SaveToLocal() {
    kVersionKey.Set(DataVersion());
    kEndDateKey.Set(DateText(EndDate));
    kIndexKey.Set(currentIndex);
    if (remoteConfigKey.empty())
        kConfigKeyKey.Delete();
    else
        kConfigKeyKey.Set(remoteConfigKey);
    kConfigKey.Set(remoteConfig);
    kDisplayNameKey.Set(displayName);
}

void ActivityData_CycleGift::SetCloudDataToLocalData(const Json& cloudJObject) {
    if (cloudJObject.Count() == 0)
        return;
    try {
        for (const StoredInt* key : {&kVersionKey, &kIndexKey}) {
            if (cloudJObject.Has(key->Name()))
                key->Set(cloudJObject[key->Name()].AsInt());
        }
        for (const StoredText* key : {&kEndDateKey, &kDisplayNameKey}) {
            if (cloudJObject.Has(key->Name()))
                key->Set(cloudJObject[key->Name()].AsString());
        }
        // The key wins: the configuration is then read anew under it.
        if (cloudJObject.Has(kConfigKeyKey.Name())) {
            kConfigKeyKey.Set(cloudJObject[kConfigKeyKey.Name()].AsString());
            // Otherwise LoadFromLocal could fall back on a text saved for another gift when the
            // cloud's key yields nothing.
            kConfigKey.Delete();
        } else if (cloudJObject.Has(kConfigKey.Name())) {
            kConfigKey.Set(cloudJObject[kConfigKey.Name()].AsString());
            // Above version 3 LoadFromLocal prefers the key, so a local one left behind could
            // override the cloud's text.
            kConfigKeyKey.Delete();
        }
    } catch (const std::exception&) {
    }
}

void Activity_CycleGift::InitActivity(const std::string& /*config*/) {
    ActivityData = MakeShared<ActivityData_CycleGift>();
    ActivityData->LoadFromLocal();
    if (ActivityData->LoadState != ActivityModuleState::Success) {
        SetInitState(ActivityModuleState::Error);
        return;
    }
    m_info = MakeShared<CycleGiftPackInfo>();
    ActivityData_CycleGift& data = *ActivityData;
    // Only a running gift needs a configuration here; without one the activity still becomes
    // Success, which SaveNewCycleGiftPack requires.
    if (data.EndDate > TimerSystem::ServerUtcNow()) {
        if (data.remoteConfig.empty()) {
            data.currentIndex = 0;
            data.EndDate = DateTimeOffset::MinValue();
            data.remoteConfig.clear();
            data.remoteConfigKey.clear();
            data.SaveToLocal();
        } else if (!AdoptConfig(MakeShared<ActivityConfig_CycleGift>(data.remoteConfig))) {
            // AcceptConfig has already set Closed or Error; going on would overwrite it with
            // Success.
            return;
        }
    }
    SetInitState(ActivityModuleState::Success);
    ArmWhileRunning();
}

// Replaces ActivityConfig only after the new one is accepted, so a failure leaves the former one
// and m_info in place, though the activity's state has changed to Closed or Error. ActivityData
// must exist, because FillInfo reads it.
bool Activity_CycleGift::AdoptConfig(Shared<ActivityConfig_CycleGift> config) {
    if (!AcceptConfig(*config))
        return false;
    ActivityConfig = std::move(config);
    FillInfo();
    return true;
}

void Activity_CycleGift::SaveNewCycleGiftPack(const InAppMessage::InAppMessagePackData* CurrentPackData) {
    if (!CurrentPackData || InitState() != ActivityModuleState::Success)
        return;
    const InAppMessage::InAppMessagePackData& pack = *CurrentPackData;
    // Both are required: the text is used now, and the key lets a later start look the
    // configuration up again.
    if (pack.cycleGift_RemoteConfig.empty() || pack.cycleGift_RemoteConfigKey.empty())
        return;
    if (!AdoptConfig(MakeShared<ActivityConfig_CycleGift>(pack.cycleGift_RemoteConfig)))
        return;
    ActivityData_CycleGift& data = *ActivityData;
    data.currentIndex = 0;
    data.EndDate = TimerSystem::ServerUtcNow().AddSeconds(ActivityConfig->duration);
    data.remoteConfig = pack.cycleGift_RemoteConfig;
    data.remoteConfigKey = pack.cycleGift_RemoteConfigKey;
    data.SaveToLocal();
    // AdoptConfig filled m_info from the former index and end date; this second filling picks up
    // the new ones.
    FillInfo();
    ArmWhileRunning();
}

// Writes into the existing m_info when there is one. The assignment replaces its whole content, so
// the loop fills a fresh pack list instead of adding to the former one.
void Activity_CycleGift::FillInfo() {
    if (!m_info)
        m_info = MakeShared<CycleGiftPackInfo>();
    *m_info = {ActivityData->currentIndex, ActivityData->EndDate, ActivityData->displayName,
               ActivityConfig ? ActivityConfig->title : std::string()};
    if (ActivityConfig) {
        for (const CyclePack& pack : ActivityConfig->GiftPacks)
            m_info->cycleGiftPacks.push_back(pack.Clone());
    }
}

// While the system first starts, HasCycleGift reads the system's state and no timer is armed.
void Activity_CycleGift::ArmWhileRunning() {
    if (HasCycleGift())
        ArmRefreshTimer(ActivityData->EndDate);
}

bool Activity_CycleGift::HasCycleGift() const {
    return InitState() == ActivityModuleState::Success && ActivityData &&
           ActivityData->EndDate > TimerSystem::ServerUtcNow();
}

bool Activity_CycleGift::CanBuy(int index) const {
    // Packs go strictly in order: with three packs and currentIndex 1, only index 1 passes, and
    // once currentIndex is 3 none does.
    return InitState() == ActivityModuleState::Success && ActivityConfig && ActivityData &&
           index == ActivityData->currentIndex && index < static_cast<int>(ActivityConfig->GiftPacks.size());
}

// Moves on by one pack and saves; the rewards are not granted here. A repeated call with the same
// index returns false, since currentIndex has passed it, so one purchase counts once.
bool Activity_CycleGift::ClaimReward(int index) {
    if (!CanBuy(index))
        return false;
    ++ActivityData->currentIndex;
    ActivityData->SaveToLocal();
    FillInfo();
    return true;
}

} // namespace CycleGift

namespace CycleGift2 {

namespace {

const StoredInt kVersionKey{"CycleGift2_Version"};
const StoredText kEndDateKey{"CycleGift2_EndDate"};
const StoredInt kIndexKey{"CycleGift2_Index"};

} // namespace

ActivityConfig_CycleGift2::ActivityConfig_CycleGift2(const std::string& config) {
    ReadConfig(config, [this](const Json& json) {
        // ReadPeriod has already set Closed; returning here keeps the last step from turning it
        // into Success.
        if (!ReadPeriod(json))
            return;
        OpenLevel = json.GetInt("open_lv");
        title = json.GetString("title");
        desc = json.GetString("desc");
        for (const Json& pack : json["packages"].Items())
            GiftPacks.push_back(
                {pack.GetString("type"), pack.GetInt("pay_id"), pack.GetInt("cost"), PackRewards(pack)});
        LoadState = ActivityModuleState::Success;
    });
}

void ActivityData_CycleGift2::LoadFromLocal() {
    try {
        EndDate = ReadDate(kEndDateKey.Get());
        currentIndex = kIndexKey.Get();
    } catch (const std::exception&) {
        // After a failed read, index 0 and the minimum date make Reconcile begin the current
        // period at the first pack.
        currentIndex = 0;
        EndDate = DateTimeOffset::MinValue();
    }
    LoadState = ActivityModuleState::Success;
}

void ActivityData_CycleGift2::SaveToLocal() {
    kVersionKey.Set(DataVersion());
    kEndDateKey.Set(DateText(EndDate));
    kIndexKey.Set(currentIndex);
}

// Exceptions are not caught here and reach the caller, with the keys set before them already
// changed.
void ActivityData_CycleGift2::SetCloudDataToLocalData(const Json& cloudJObject) {
    if (cloudJObject.Count() == 0)
        return;
    for (const StoredInt* key : {&kVersionKey, &kIndexKey}) {
        if (cloudJObject.Has(key->Name()))
            key->Set(cloudJObject[key->Name()].AsInt());
    }
    if (cloudJObject.Has(kEndDateKey.Name()))
        kEndDateKey.Set(cloudJObject[kEndDateKey.Name()].AsString());
}

void Activity_CycleGift2::InitActivity(const std::string& config) {
    ActivityConfig = MakeShared<ActivityConfig_CycleGift2>(config);
    if (!AcceptConfig(*ActivityConfig))
        return;
    ActivityData = MakeShared<ActivityData_CycleGift2>();
    ActivityData->LoadFromLocal();
    const auto period = ActivityUtils::TryCalculateActivityDate(TimerSystem::ServerUtcNow(), ActivityConfig->NoticeDate,
                                                                ActivityConfig->StartDate, ActivityConfig->EndDate,
                                                                ActivityConfig->Cycle);
    if (!period) {
        SetInitState(ActivityModuleState::Closed);
        return;
    }
    // Comes before m_info is built, because it may reset the currentIndex that is copied there.
    Reconcile(period->end);
    SetInitState(ActivityModuleState::Success);
    m_info = MakeShared<CycleGift2PackInfo>(CycleGift2PackInfo{period->notice, period->start, period->end,
                                                               ActivityData->currentIndex, ActivityConfig->title,
                                                               ActivityConfig->desc});
    for (const Cycle2Pack& pack : ActivityConfig->GiftPacks)
        m_info->cycleGiftPacks.push_back(pack.Clone());
    if (HasCycleGift())
        ArmRefreshTimer(ActivityData->EndDate);
}

void Activity_CycleGift2::Reconcile(DateTimeOffset periodEnd) {
    ActivityData_CycleGift2& data = *ActivityData;
    const int packs = static_cast<int>(ActivityConfig->GiftPacks.size());
    // The saved period is over, or there was none, so the series begins at the first pack. At the
    // very instant of the end this strict test fails and the index could be carried over, which
    // the extra tick of ArmRefreshTimer avoids.
    if (TimerSystem::ServerUtcNow() > data.EndDate) {
        data.currentIndex = 0;
        data.EndDate = periodEnd;
    } else if (periodEnd != data.EndDate) {
        // The saved period has not ended but its end has moved, as when the configured dates
        // change midway. Progress is kept if it still fits: with three packs, index 2 stays and
        // index 3 goes back to 0.
        if (data.currentIndex >= packs)
            data.currentIndex = 0;
        data.EndDate = periodEnd;
    } else if (data.currentIndex >= packs) {
        // The index is past the last pack of an unchanged period, so the series starts again at
        // the first.
        data.currentIndex = 0;
    } else {
        return;
    }
    data.SaveToLocal();
}

bool Activity_CycleGift2::HasCycleGift() const {
    return InitState() == ActivityModuleState::Success && ActivityData &&
           ActivityData->EndDate > TimerSystem::ServerUtcNow();
}

} // namespace CycleGift2

} // namespace Qelm::Activity
