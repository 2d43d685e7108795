#pragma once

#include "engine/values/json.h"
#include "events/activity/activity_base.h"
#include "platform/common/singleton.h"
#include "platform/storage/stored_key.h"

#include <functional>

namespace Qelm::Activity {

// Registers the activities that an application runs, applies cloud copies of their saved values before they load,
// starts them once the server's time is known, and starts again any that asks for it.
class ActivitySystem : public SingletonClass<ActivitySystem> {
public:
    using Callback = std::function<void()>;

    // Throws std::invalid_argument for a list that names a type twice. A null config does nothing.
    void InitSystemAsync(const ActivitySystemConfig* config, Callback successCallBack = {}, Callback failCallBack = {});
    // All registered activities, or only those that ask for a refresh.
    void RefreshActivity(bool isInit);
    // Copies what a downloader stored of the cloud documents into the activities' keys; the cloud copy wins.
    void CheckDataFromCloud();

    ActivityModuleState InitState() const { return _initState; }
    void SetInitState(ActivityModuleState state) { _initState = state; }

    // The activity of a type, and the class-level copy of a cloud document member into its keys.
    static ActivityBase* ActivityOf(ActivityType type);
    static void SetCloudDataToLocalData(ActivityType type, const engine::Json& cloudJObject);

    static const StoredText CollectionsKey;
    static const StoredFamily<std::string> DownloadKeyPrefix; // by the document's name
    static constexpr ActivityType VisitOrder[] = {ActivityType::SignIn,    ActivityType::CrossPromotion,
                                                  ActivityType::TaskPass,  ActivityType::Jigsaw,
                                                  ActivityType::CycleGift, ActivityType::CycleGift2};

    engine::OrderedSet<std::string> ConfigKey_ByFirestore;
    engine::OrderedMap<ActivityType, ActivityConfigKey> ConfigKey_ByType;
    std::optional<engine::Json> DownloadFirestoreJson;

private:
    // Reads the stored documents; false when a text cannot be parsed.
    bool ReadDownloads();
    void ApplyDownloads();
    void OnServerTime(const Callback& successCallBack);

    ActivityModuleState _initState = ActivityModuleState::None;
};

// One repetition of a dated period, all dates with offset.
struct ActivityPeriod {
    engine::DateTimeOffset notice, start, end;
};

class ActivityUtils {
public:
    // The repetition that holds `now`, strictly after its start (or notice) and strictly before its end; `cycle` is in
    // days, and below 1 only the configured period counts.
    static std::optional<ActivityPeriod> TryCalculateActivityDate(engine::DateTimeOffset now,
                                                                  engine::DateTimeOffset start,
                                                                  engine::DateTimeOffset end, int cycle);
    static std::optional<ActivityPeriod> TryCalculateActivityDate(engine::DateTimeOffset now,
                                                                  engine::DateTimeOffset notice,
                                                                  engine::DateTimeOffset start,
                                                                  engine::DateTimeOffset end, int cycle);
};

// The game's activities: the sign-in, the cross promotion, the task pass and the cycle gift.
class CustomActivitySystemConfig : public ActivitySystemConfig {
public:
    std::vector<ActivityConfigKey> Configs() const override;
};

// Starts the game's activities as the game comes up, once the remote configuration has arrived, or after a while
// without it.
class TestActivity_Start : public Component {
protected:
    void OnCreated() override;

private:
    Routine StartWhenConfigured();
};

} // namespace Qelm::Activity
