/*
 * Starts the activities and brings them up to date. InitSystemAsync indexes the configured keys,
 * copies downloaded cloud data into the activities' local storage, then waits for server time
 * before RefreshActivity calls InitActivity on each configured activity. The cloud step has to
 * come first, because the activities load their progress from that storage as they start.
 * TestActivity_Start sets this off once the remote configuration is prepared or the wait runs out.
 * ActivityUtils finds the current period of a repeating activity.
 */
#include "events/activity/activity_system.h"

#include "events/activity/activity_cross_promotion.h"
#include "events/activity/activity_cycle_gift.h"
#include "events/activity/activity_jigsaw.h"
#include "events/activity/activity_sign_in.h"
#include "events/activity/activity_task_pass.h"
#include "events/event_open_config.h"
#include "platform/config/remote_config_system.h"
#include "platform/time/timer_system.h"

// CollectionsKey holds a JSON array of collection names, and each name completes this prefix to
// the key of that collection's document text.
const StoredFamily<std::string> Qelm::Activity::ActivitySystem::DownloadKeyPrefix{"ACTIVITY_FIRESTORE_DOWNLOAD_"};
const StoredText Qelm::Activity::ActivitySystem::CollectionsKey{"ACTIVITY_FIRESTORE_COLLECTIONS"};

namespace Qelm::Activity {

namespace {

constexpr float kServerTimeRetrySeconds = 30;
constexpr float kConfigWaitSeconds = 10; // of real time

} // namespace

void ActivitySystem::InitSystemAsync(const ActivitySystemConfig* config, Callback successCallBack,
                                     Callback failCallBack) {
    ConfigKey_ByFirestore.Clear();
    ConfigKey_ByType.Clear();
    // A null configuration leaves both indexes empty and starts nothing; neither callback is
    // called.
    if (!config)
        return;
    for (const ActivityConfigKey& key : config->Configs()) {
        if (!key.cloudDataCollection.empty())
            ConfigKey_ByFirestore.Add(key.cloudDataCollection);
        // Each type may have one entry, since the later lookups go by type alone; a second one
        // throws.
        if (!ConfigKey_ByType.TryAdd(key.activityType, key))
            throw std::invalid_argument(fmt::format("The activity {} is listed twice", EnumName(key.activityType)));
    }
    // Has to run after the indexes are filled, which ApplyDownloads searches, and before the first
    // RefreshActivity, which loads what it stores.
    CheckDataFromCloud();
    TimerSystem::InitSystem();

    const auto onTime = [successCallBack] { ActivitySystem::Instance().OnServerTime(successCallBack); };
    // A first failure to get the server time is not reported: it sets a timer for a second attempt
    // 30 seconds later, and failCallBack is handed only to that one.
    TimerSystem::TryExcuteWithServerUtc(onTime, [onTime, failCallBack] {
        TimerSystem::AddTimer(kServerTimeRetrySeconds,
                              [onTime, failCallBack] { TimerSystem::TryExcuteWithServerUtc(onTime, failCallBack); });
    });
}

void ActivitySystem::OnServerTime(const Callback& successCallBack) {
    RefreshActivity(true);
    // Set before the callback, so that the callback already finds the system ready.
    SetInitState(ActivityModuleState::Success);
    if (successCallBack)
        successCallBack();
}

// The first run starts every configured activity; later runs only touch those in the NeedRefresh
// state. Types without an entry or without an instance are skipped.
void ActivitySystem::RefreshActivity(bool isInit) {
    for (const ActivityType type : VisitOrder) {
        const ActivityConfigKey* key = ConfigKey_ByType.Find(type);
        ActivityBase* activity = ActivityOf(type);
        if (!key || !activity)
            continue;
        if (!isInit && activity->InitState() != ActivityModuleState::NeedRefresh)
            continue;
        // The cycle gift's configuration travels with its saved data.
        const std::string config = type == ActivityType::CycleGift
                                       ? std::string()
                                       : RemoteConfigSystem::Instance().GetRemoteConfig_String(key->remoteConfigKey);
        activity->InitActivity(config);
    }
}

void ActivitySystem::CheckDataFromCloud() {
    if (!CollectionsKey.Exists())
        return;
    // An unreadable download returns here with the list of collections kept, so the next start
    // tries it again.
    if (!ReadDownloads())
        return;
    try {
        ApplyDownloads();
        SetInitState(ActivityModuleState::None);
    } catch (const std::exception& error) {
        Log::Warning("The cloud copy of the activities cannot be applied: {}", error.what());
        SetInitState(ActivityModuleState::Error);
    }
    // Reached whether applying succeeded or failed, so a download is applied at most once and
    // cannot overwrite later local progress at the next start. Only the list is deleted; the
    // document texts stay stored.
    DownloadFirestoreJson.reset();
    CollectionsKey.Delete();
}

bool ActivitySystem::ReadDownloads() {
    const std::string names = CollectionsKey.Get();
    if (names.empty())
        return true;
    const std::optional<engine::Json> list = engine::Json::TryParse(names);
    if (!list || !(list->IsArray() || list->IsNull()))
        return false;
    // Collected in a local object and handed over at the end, so one malformed document rejects
    // the whole download instead of leaving part of it to be applied. A collection with no stored
    // text is merely skipped.
    engine::Json documents = engine::Json::Object();
    for (const engine::Json& item : list->Items()) {
        const std::string name = item.AsString();
        if (name.empty())
            continue;
        const std::string text = DownloadKeyPrefix(name).Get();
        if (text.empty())
            continue;
        const std::optional<engine::Json> document = engine::Json::TryParse(text);
        if (!document || !document->IsObject())
            return false;
        documents.Set(name, *document);
    }
    DownloadFirestoreJson = std::move(documents);
    return true;
}

void ActivitySystem::ApplyDownloads() {
    if (!DownloadFirestoreJson)
        return;
    // One document can serve several activities, each reading its own member: with the
    // configuration below, "activities" holds "SignIn", "TaskPass" and others. An activity whose
    // member is absent keeps its local data. A member of the wrong kind throws and stops the rest,
    // while activities already handled keep what they were given.
    for (const auto& [collection, document] : DownloadFirestoreJson->Members()) {
        for (const ActivityType type : VisitOrder) {
            const ActivityConfigKey* key = ConfigKey_ByType.Find(type);
            if (!key || key->cloudDataCollection != collection)
                continue;
            if (document.Count() > 0 && document.Has(key->cloudDataKey)) {
                const engine::Json& member = document[key->cloudDataKey];
                if (!member.IsObject() && !member.IsNull())
                    throw engine::JsonError(fmt::format("The cloud member {} is not an object", key->cloudDataKey));
                SetCloudDataToLocalData(type, member);
            }
        }
    }
}

// Returns the shared instance, which the caller does not own, or null for a type without one. A
// new activity needs a case here to be started and one in SetCloudDataToLocalData to receive cloud
// data.
ActivityBase* ActivitySystem::ActivityOf(ActivityType type) {
    switch (type) {
    case ActivityType::SignIn: return &SignIn::Activity_SignIn::Instance();
    case ActivityType::CrossPromotion: return &CrossPromotion::Activity_CrossPromotion::Instance();
    case ActivityType::TaskPass: return &TaskPass::Activity_TaskPass::Instance();
    case ActivityType::Jigsaw: return &Jigsaw::Activity_Jigsaw::Instance();
    case ActivityType::CycleGift: return &CycleGift::Activity_CycleGift::Instance();
    case ActivityType::CycleGift2: return &CycleGift2::Activity_CycleGift2::Instance();
    case ActivityType::None: break;
    }
    return nullptr;
}

void ActivitySystem::SetCloudDataToLocalData(ActivityType type, const engine::Json& cloudJObject) {
    switch (type) {
    case ActivityType::SignIn: SignIn::ActivityData_SignIn::SetCloudDataToLocalData(cloudJObject); break;
    case ActivityType::CrossPromotion:
        CrossPromotion::ActivityData_CrossPromotion::SetCloudDataToLocalData(cloudJObject);
        break;
    case ActivityType::TaskPass: TaskPass::ActivityData_TaskPass::SetCloudDataToLocalData(cloudJObject); break;
    case ActivityType::Jigsaw: Jigsaw::ActivityData_Jigsaw::SetCloudDataToLocalData(cloudJObject); break;
    case ActivityType::CycleGift: CycleGift::ActivityData_CycleGift::SetCloudDataToLocalData(cloudJObject); break;
    case ActivityType::CycleGift2: CycleGift2::ActivityData_CycleGift2::SetCloudDataToLocalData(cloudJObject); break;
    case ActivityType::None: break;
    }
}

std::optional<ActivityPeriod> ActivityUtils::TryCalculateActivityDate(engine::DateTimeOffset now,
                                                                      engine::DateTimeOffset start,
                                                                      engine::DateTimeOffset end, int cycle) {
    // Without a notice date of its own, the period is announced at the moment it starts.
    return TryCalculateActivityDate(now, start, start, end, cycle);
}

// The schedule's search for a run, with the notice as its warm-up.
std::optional<ActivityPeriod> ActivityUtils::TryCalculateActivityDate(engine::DateTimeOffset now,
                                                                      engine::DateTimeOffset notice,
                                                                      engine::DateTimeOffset start,
                                                                      engine::DateTimeOffset end, int cycle) {
    // Both a search that finds no run and one that leaves the calendar's range end as an empty
    // result, which an activity such as the jigsaw takes as Closed.
    try {
        const auto run = EventOpenConfig::TryCalculateActivityDate(now, {notice, start, end, end}, cycle, nullptr);
        if (run)
            return ActivityPeriod{run->warmUp, run->start, run->end};
    } catch (const std::out_of_range&) {
        // Repetitions that leave the calendar are none.
    }
    return std::nullopt;
}

// RefreshActivity passes over types that are not listed here, which holds for Jigsaw and
// CycleGift2.
std::vector<ActivityConfigKey> CustomActivitySystemConfig::Configs() const {
    return {
        {ActivityType::SignIn, "activity_sign_in", "activities", "SignIn"},
        {ActivityType::CrossPromotion, "activity_cross_promotion", "activities", "CrossPromotion"},
        {ActivityType::TaskPass, "activity_task_pass", "activities", "TaskPass"},
        {ActivityType::CycleGift, "activity_cycle_gift", "activities", "cycle_gift"},
    };
}

void TestActivity_Start::OnCreated() {
    StartRoutine(StartWhenConfigured());
}

// Each activity reads its configuration as it starts, and the host's values come a few frames after the game does.
Routine TestActivity_Start::StartWhenConfigured() {
    // Measured in real time. After ten seconds the system starts even if the remote configuration
    // is still not prepared.
    const float giveUpAt = Time::RealNow() + kConfigWaitSeconds;
    co_await WaitUntil(
        [giveUpAt] { return RemoteConfigSystem::Instance().IsPrepared() || Time::RealNow() >= giveUpAt; });
    // May be a local: the callbacks that InitSystemAsync leaves behind for the server time do not
    // capture it.
    const CustomActivitySystemConfig config;
    ActivitySystem::Instance().InitSystemAsync(&config);
}

REGISTER_COMPONENT(TestActivity_Start);

} // namespace Qelm::Activity
