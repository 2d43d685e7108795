#pragma once

#include "engine/values/date_time.h"
#include "engine/values/json.h"
#include "game/activity_state.h"
#include "platform/common/reward_pack.h"
#include "platform/common/singleton.h"

#include <optional>
#include <set>
#include <vector>

// The rewards of the sign-in calendar, from the remote text "DailySign": seven days in two sets that take turns
// cycle by cycle, and the stages of the count of sign-ins.
struct SignInActivityConfig {
    int DailyCycle = 7;
    int CumulativeCycle = 30;
    engine::OrderedMap<int, Qelm::RewardPacks::RewardPack> DailyRewardsDic_w1, DailyRewardsDic_w2;
    std::vector<std::pair<int, Qelm::RewardPacks::RewardPack>> CumulativeRewardsDic;

    // Closed for an empty text, Error for one that is faulty or holds nothing.
    static ActivityModuleState Parse(std::string_view text, SignInActivityConfig& config);
};

// The player's calendar, kept under "SIGNIN_" keys.
struct SignInActivityData {
    static constexpr int DataVersion = 1;

    int currentW = 0; // the reward set of this cycle, 1 or 2
    int dailyCycle = 0;
    engine::DateTimeOffset resetDate, lastSignInDate, autoShowUIDate;
    std::vector<engine::DateTimeOffset> signInDates; // the minimum date for a slot not signed
    int cumulativeDays = 0;
    std::set<int> collectCumulativeReward;
    bool loaded = false;

    // A record of another version, or one that cannot be read, reads as empty.
    void LoadFromLocal();
    void SaveToLocal() const;

    // The keys as one object, for a cloud copy; empty when nothing is stored.
    static engine::Json GetLocalDataForCloudData();
    static void SetCloudDataToLocalData(const engine::Json& data);
};

// Rewards the player once a server day for signing in from its panel: a cycle of seven slots, and a count of
// sign-ins that opens four stages up to thirty. It starts again by itself when the server's date changes.
class SignInActivity : public SingletonClass<SignInActivity> {
public:
    void InitActivity();

    // --- Today ---

    bool HasSignedInToday() const;
    bool IsUnlock() const;
    // Its panel opens by itself once a day.
    bool NeedAutoShowUI() const;
    void SetAutoShowUI();
    bool TrySignInNow();

    // --- Days of the cycle, from 1 ---

    const Qelm::RewardPacks::RewardPack* GetDailyReward(int day) const;
    bool IsToday(int day) const { return day == CurrentDay; }
    bool HasSignedInAtDay(int day) const;

    // --- Stages of the count; the reward is the panel's to grant ---

    bool CanCollectCumulativeReward() const;
    bool CanCollcetCumulativeRewardAtDay(int day) const;
    bool HasCollectedCumulativeRewardAtDay(int day) const;
    bool TryCollectCumulativeReward(int day);

    ActivityModuleState InitState = ActivityModuleState::None;
    SignInActivityConfig ActivityConfig;
    SignInActivityData ActivityData;
    int CurrentDay = 0;
    int signedInDaysInCurrentCycle = 0;

private:
    bool Ready() const { return InitState == ActivityModuleState::Success; }
    void ProgressData(const engine::DateTimeOffset& serverDate);
    void NewDailyCycle(const engine::DateTimeOffset& serverDate);
    void Recount(const engine::DateTimeOffset& serverDate);
    void OnNextDay();

    bool addRefresh = false;
};
