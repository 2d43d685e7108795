#pragma once

#include "events/activity/activity_base.h"
#include "platform/common/reward_pack.h"
#include "platform/common/singleton.h"
#include "platform/storage/stored_key.h"

namespace Qelm::Activity::SignIn {

enum class DailySignInType : std::int32_t { None = 0, Consecutive = 1, Cumulative = 2 };

// Days of a cycle with their rewards, signed in one by one on the calendar (where a few missed days can be made up)
// or simply counted, and milestones of total sign-ins.
class ActivityConfig_SignIn : public ActivityConfigBase {
public:
    explicit ActivityConfig_SignIn(const std::string& config);

    DailySignInType SignInType = DailySignInType::None;
    int MaxMissDay = 0; // days of a consecutive cycle that may be missed
    int DailyCycle = 0;
    engine::OrderedMap<int, RewardPack> DailyRewardDic; // only for the form of one reward a day
    engine::OrderedMap<int, RewardPackContainer> DailyRewardsDic;
    int CumulativeCycle = 0; // total sign-ins after which the milestones start over
    engine::OrderedMap<int, RewardPack> CumulativeRewardDic;
    engine::OrderedMap<int, RewardPackContainer> CumulativeRewardsDic;

private:
    void Parse(const engine::Json& json);
};

class ActivityData_SignIn : public ActivityDataBase {
public:
    int DataVersion() const override { return 1; }
    void LoadFromLocal() override;
    void SaveToLocal() override;

    static void SetCloudDataToLocalData(const engine::Json& cloudJObject);

    // Where it is stored; the sign-in calendar shares these keys.
    static const StoredInt VersionKey;
    static const StoredInt DailyCycleKey;
    static const StoredText ResetKey;
    static const StoredText LastKey;
    static const StoredText DatesKey;
    static const StoredInt CumulativeKey;
    static const StoredText CollectedKey;

    int dailyCycle = 0;                              // the cycle length that the positions were made for
    engine::DateTimeOffset resetDate;                // when the cycle began
    engine::DateTimeOffset lastSignInDate;           // the last sign-in for its own day; making up a day leaves it
    std::vector<engine::DateTimeOffset> signInDates; // when each day of the cycle was signed; unset: the minimum
    int cumulativeDays = 0;
    engine::OrderedSet<int> collectCumulativeReward; // milestones collected in this track

private:
    void StartEmpty();
};

// The daily sign-in. Rewards are the caller's to grant: a day's after TrySignInNow or TrySignInAtMissDay, a
// milestone's after TryCollectCumulativeReward.
class Activity_SignIn : public ActivityBase, public SingletonClass<Activity_SignIn> {
public:
    Activity_SignIn() : ActivityBase(ActivityType::SignIn) {}

    void InitActivity(const std::string& config) override;

    bool HasSignedInToday() const;
    bool TrySignInNow();
    // Days are counted from 1.
    bool HasSignedInAtDay(int day) const;
    bool TrySignInAtMissDay(int day);
    bool CanCollcetCumulativeRewardAtDay(int day) const;
    bool TryCollectCumulativeReward(int day);

    int CurrentDay = 0; // today's day of the cycle, from 1
    int missDaysInCurrentCycle = 0;
    int signedInDaysInCurrentCycle = 0;
    Shared<ActivityConfig_SignIn> ActivityConfig;
    Shared<ActivityData_SignIn> ActivityData;

private:
    bool IsReady() const { return InitState() == ActivityModuleState::Success; }
    void RefreshDatesData(engine::DateTimeOffset now);
    void ProgressData(engine::DateTimeOffset now);
    void ResetData_Daily(engine::DateTimeOffset now);
    void ResetData_Cumulative();
    void OnNextDay();

    bool addRefresh = false;
};

} // namespace Qelm::Activity::SignIn
