/*
 * Keeps a daily sign-in with two tracks: a cycle of day positions, and a running total that
 * unlocks milestones. InitActivity parses the configuration, loads the saved data and lets
 * ProgressData decide whether either track starts over. The sign-in and make-up methods then
 * change the data, save it and recount through RefreshDatesData. Those counts are derived and not
 * stored, so each change to the dates or the reset date has to be followed by a recount. Apart
 * from InitActivity, the public methods refuse to act until the state is Success.
 */
#include "events/activity/activity_sign_in.h"

#include "engine/values/json.h"
#include "engine/values/strings.h"
#include "events/activity/activity_system.h"
#include "platform/time/timer_system.h"

namespace Qelm::Activity::SignIn {

using engine::DateTimeOffset;
using engine::Json;
using namespace ActivityText;

namespace {

constexpr std::string_view kSource = "SignIn";

RewardPackContainer ContainerOf(const Json& rewards) {
    return RewardPackContainer::JsonArrayToContainer(rewards, std::string(kSource), {});
}

// One reward of the older form, {"name", "num"}, both required.
RewardPack SingleReward(const Json& reward) {
    if (!reward["name"].IsString() || !reward["num"].IsNumber())
        throw engine::JsonError("A sign-in reward needs a name and a number");
    return RewardPack(reward.GetString("name"), reward.GetInt("num"), std::string(kSource), {});
}

// Reads the key as a JSON value, so "7" gives 7 while "7.5" is refused.
int RequireDay(const std::string& key) {
    const Json day = Json::Parse(key);
    if (!day.IsInteger())
        throw engine::JsonError(fmt::format("A milestone is no day: {}", key));
    return day.AsInt();
}

// The minimum date marks a position that has not been signed; counting, saving and making up days
// all rely on this.
bool IsSet(DateTimeOffset date) {
    return date != DateTimeOffset::MinValue();
}

} // namespace

const StoredInt ActivityData_SignIn::VersionKey{"SIGNIN_DataVersion", BackedUp{33}};
const StoredInt ActivityData_SignIn::DailyCycleKey{"SIGNIN_DailyCycle", BackedUp{34}};
const StoredText ActivityData_SignIn::ResetKey{"SIGNIN_ResetSignIn", BackedUp{36}};
const StoredText ActivityData_SignIn::LastKey{"SIGNIN_LastSignIn", BackedUp{37}};
const StoredText ActivityData_SignIn::DatesKey{"SIGNIN_SignInDates", BackedUp{38}};
const StoredInt ActivityData_SignIn::CumulativeKey{"SIGNIN_CumulativeDays", BackedUp{39}};
const StoredText ActivityData_SignIn::CollectedKey{"SIGNIN_CollectedCumulative", BackedUp{40}};

ActivityConfig_SignIn::ActivityConfig_SignIn(const std::string& config) {
    ReadConfig(config, [this](const Json& json) {
        // An empty object is neither read nor refused.
        if (!json.IsObject() || json.Count() > 0)
            Parse(json);
    });
}

void ActivityConfig_SignIn::Parse(const Json& json) {
    if (!json["sign_in_type"].IsNumber())
        throw engine::JsonError("The sign-in has no type");
    SignInType = static_cast<DailySignInType>(json.GetInt("sign_in_type"));
    // A type of None closes the activity before anything else is read, so such a configuration
    // needs no other members.
    if (SignInType == DailySignInType::None) {
        LoadState = ActivityModuleState::Closed;
        return;
    }
    MaxMissDay = std::max(0, json.GetInt("max_miss"));
    DailyCycle = json.GetInt("daily_cycle");
    // The form with several rewards a day wins if both are present. Days are looked up from "1" to
    // the cycle length, so keys beyond it are ignored and a day without a key simply gets no
    // entry.
    if (json.Has("daily_rewards")) {
        for (int day = 1; day <= DailyCycle; ++day) {
            if (const Json* rewards = json["daily_rewards"].Find(std::to_string(day)))
                DailyRewardsDic.Set(day, ContainerOf(*rewards));
        }
    } else if (json.Has("daily_reward")) {
        for (int day = 1; day <= DailyCycle; ++day) {
            if (const Json* reward = json["daily_reward"].Find(std::to_string(day))) {
                RewardPack pack = SingleReward(*reward);
                // The single-reward form fills both maps, so readers of DailyRewardsDic need not
                // know which form was used. The pack is added here before the next line moves it
                // away.
                DailyRewardsDic.Set(day, RewardPackContainer(std::string(kSource), {})).AddReward(pack);
                DailyRewardDic.Set(day, std::move(pack));
            }
        }
    }
    // Milestones are optional: without a cumulative cycle the configuration is complete with the
    // daily part alone.
    if (!json.Has("cumulative_cycle")) {
        LoadState = ActivityModuleState::Success;
        return;
    }
    CumulativeCycle = json.GetInt("cumulative_cycle");
    if (json.Has("cumulative_rewards")) {
        for (const auto& [key, rewards] : json["cumulative_rewards"].Members())
            CumulativeRewardsDic.Set(RequireDay(key), ContainerOf(rewards));
    } else {
        for (const auto& [key, reward] : json["cumulative_reward"].Members()) {
            const int day = RequireDay(key);
            RewardPack pack = SingleReward(reward);
            CumulativeRewardsDic.Set(day, RewardPackContainer(std::string(kSource), {})).AddReward(pack);
            CumulativeRewardDic.Set(day, std::move(pack));
        }
    }
    LoadState = ActivityModuleState::Success;
}

void ActivityData_SignIn::StartEmpty() {
    dailyCycle = 0;
    resetDate = DateTimeOffset::MinValue();
    lastSignInDate = DateTimeOffset::MinValue();
    signInDates.clear();
    cumulativeDays = 0;
    collectCumulativeReward.Clear();
}

void ActivityData_SignIn::LoadFromLocal() {
    StartEmpty();
    try {
        // Data saved under another version is not converted; it counts as no data at all.
        if (VersionKey.Get(-1) == DataVersion()) {
            dailyCycle = std::max(0, DailyCycleKey.Get());
            resetDate = ReadDate(ResetKey.Get());
            lastSignInDate = ReadDate(LastKey.Get());
            const std::vector<std::string> items = engine::Split(DatesKey.Get(), ',');
            // The list is sized by the saved cycle length and not by the stored text: surplus
            // dates are dropped, and positions without a date stay unset.
            signInDates.assign(static_cast<std::size_t>(dailyCycle), DateTimeOffset::MinValue());
            for (std::size_t i = 0; i < signInDates.size() && i < items.size(); ++i)
                signInDates[i] = ReadDate(items[i]);
            cumulativeDays = std::max(0, CumulativeKey.Get());
            collectCumulativeReward = ReadNumbers(CollectedKey.Get());
        }
    } catch (const std::exception&) {
        // Clears what was read before the failure, so that half of an old state is never combined
        // with defaults.
        StartEmpty();
    }
    LoadState = ActivityModuleState::Success;
}

void ActivityData_SignIn::SaveToLocal() {
    if (LoadState != ActivityModuleState::Success)
        return;
    try {
        std::vector<std::string> dates;
        // Unset days are written as empty items to hold their place: a cycle of three with only
        // day 2 signed becomes ",date,".
        for (const DateTimeOffset date : signInDates)
            dates.push_back(IsSet(date) ? DateText(date) : std::string());
        VersionKey.Set(DataVersion());
        DailyCycleKey.Set(dailyCycle);
        ResetKey.Set(DateText(resetDate));
        LastKey.Set(DateText(lastSignInDate));
        DatesKey.Set(engine::Join(",", dates));
        CumulativeKey.Set(cumulativeDays);
        CollectedKey.Set(JoinNumbers(collectCumulativeReward));
    } catch (const std::exception&) {
    }
}

void ActivityData_SignIn::SetCloudDataToLocalData(const Json& cloudJObject) {
    if (cloudJObject.Count() == 0) {
        // Removing the version is enough to discard the local progress, because LoadFromLocal
        // starts empty when the version does not match. The other keys can stay.
        VersionKey.Delete();
        return;
    }
    if (const auto version = cloudJObject[VersionKey.Name()].TryInt())
        VersionKey.Set(*version);
    else
        VersionKey.Delete();
    for (const StoredInt* key : {&DailyCycleKey, &CumulativeKey}) {
        if (const auto value = cloudJObject[key->Name()].TryInt())
            key->Set(*value);
    }
    for (const StoredText* key : {&ResetKey, &LastKey, &DatesKey, &CollectedKey}) {
        if (cloudJObject.Has(key->Name()))
            key->Set(cloudJObject[key->Name()].AsString());
    }
}

void Activity_SignIn::InitActivity(const std::string& config) {
    const DateTimeOffset now = TimerSystem::ServerUtcNow();
    ActivityConfig = MakeShared<ActivityConfig_SignIn>(config);
    if (!AcceptConfig(*ActivityConfig))
        return;
    ActivityData = MakeShared<ActivityData_SignIn>();
    ActivityData->LoadFromLocal();
    if (ActivityData->LoadState != ActivityModuleState::Success) {
        SetInitState(ActivityModuleState::Error);
        return;
    }
    ProgressData(now);
    SetInitState(ActivityModuleState::Success);
    // InitActivity can run again on a refresh; the flag keeps the subscription to a single one.
    if (!std::exchange(addRefresh, true))
        TimerSystem::RefreshOnNextDay.Subscribe(this, &Activity_SignIn::OnNextDay);
}

void Activity_SignIn::OnNextDay() {
    RequestRefresh();
}

void Activity_SignIn::RefreshDatesData(DateTimeOffset now) {
    const ActivityData_SignIn& data = *ActivityData;
    // Counts calendar days and not spans of 24 hours: a cycle reset on the 3rd is at day 3 on the
    // 5th.
    CurrentDay = (UtcDay(now) - UtcDay(data.resetDate)).Days() + 1;
    signedInDaysInCurrentCycle = static_cast<int>(std::ranges::count_if(data.signInDates, IsSet));
    missDaysInCurrentCycle = 0;
    // Only days before today can be missed, so today does not count while it is still open. On day
    // 4 with days 1 and 3 signed, the result is 1.
    for (int i = 0; i < static_cast<int>(data.signInDates.size()) && i < CurrentDay - 1; ++i)
        missDaysInCurrentCycle += IsSet(data.signInDates[static_cast<std::size_t>(i)]) ? 0 : 1;
}

// Decides which track starts over. A cycle whose length differs from the configured one restarts
// at once, which also sets up fresh data, whose length is 0, for a configured cycle of 7. A fully
// signed cycle stays visible until the day after the last sign-in. An unfinished one restarts only
// in the consecutive type, after too many misses or past its last day: with one miss allowed, two
// missed days restart it. A cumulative cycle waits for as long as it takes.
void Activity_SignIn::ProgressData(DateTimeOffset now) {
    RefreshDatesData(now);
    const ActivityData_SignIn& data = *ActivityData;
    const bool newDay = UtcDay(data.lastSignInDate) < UtcDay(now);
    if (data.dailyCycle != ActivityConfig->DailyCycle || data.dailyCycle < signedInDaysInCurrentCycle) {
        ResetData_Daily(now);
    } else if (data.dailyCycle == signedInDaysInCurrentCycle) {
        if (newDay)
            ResetData_Daily(now);
    } else if (ActivityConfig->SignInType == DailySignInType::Consecutive) {
        if (missDaysInCurrentCycle > ActivityConfig->MaxMissDay || CurrentDay > data.dailyCycle)
            ResetData_Daily(now);
    }
    if (data.cumulativeDays >= ActivityConfig->CumulativeCycle && newDay)
        ResetData_Cumulative();
}

// Leaves lastSignInDate alone, so a restart on a day already signed does not allow a second
// sign-in that day. The recount at the end brings CurrentDay back to 1 and both counts to 0.
void Activity_SignIn::ResetData_Daily(DateTimeOffset now) {
    ActivityData_SignIn& data = *ActivityData;
    data.resetDate = now;
    data.dailyCycle = ActivityConfig->DailyCycle;
    data.signInDates.assign(static_cast<std::size_t>(std::max(0, data.dailyCycle)), DateTimeOffset::MinValue());
    data.SaveToLocal();
    RefreshDatesData(now);
}

void Activity_SignIn::ResetData_Cumulative() {
    ActivityData_SignIn& data = *ActivityData;
    // Sign-ins beyond the track carry over into the next one: 31 with a cycle of 30 leaves 1. The
    // collected milestones are cleared so that they can be earned again.
    data.cumulativeDays = std::max(0, data.cumulativeDays - ActivityConfig->CumulativeCycle);
    data.collectCumulativeReward.Clear();
    data.SaveToLocal();
}

bool Activity_SignIn::HasSignedInToday() const {
    // A last sign-in dated later than now also counts as today's, so a clock that went back does
    // not open a second one.
    return IsReady() && UtcDay(ActivityData->lastSignInDate) >= UtcDay(TimerSystem::ServerUtcNow());
}

bool Activity_SignIn::TrySignInNow() {
    if (!IsReady() || HasSignedInToday())
        return false;
    const DateTimeOffset now = TimerSystem::ServerUtcNow();
    ActivityData_SignIn& data = *ActivityData;
    data.lastSignInDate = now;
    ++data.cumulativeDays;
    // The cumulative type fills the next free position, so three signed days lead to index 3. The
    // consecutive type uses today's own position, so day 5 leads to index 4 and missed days stay
    // as gaps.
    const int position =
        ActivityConfig->SignInType == DailySignInType::Cumulative ? signedInDaysInCurrentCycle : CurrentDay - 1;
    // A sign-in past the last position still counts towards the milestones.
    if (position >= 0 && position < static_cast<int>(data.signInDates.size()))
        data.signInDates[static_cast<std::size_t>(position)] = now;
    data.SaveToLocal();
    RefreshDatesData(now);
    return true;
}

bool Activity_SignIn::HasSignedInAtDay(int day) const {
    if (!IsReady() || day < 1 || day > static_cast<int>(ActivityData->signInDates.size()))
        return false;
    return IsSet(ActivityData->signInDates[static_cast<std::size_t>(day - 1)]);
}

bool Activity_SignIn::TrySignInAtMissDay(int day) {
    if (!IsReady() || ActivityConfig->SignInType != DailySignInType::Consecutive)
        return false;
    // Only days before today can be made up: on day 4 these are days 1 to 3. Today itself has to
    // go through TrySignInNow.
    if (day < 1 || day - 1 >= CurrentDay - 1 || day > static_cast<int>(ActivityData->signInDates.size()))
        return false;
    DateTimeOffset& position = ActivityData->signInDates[static_cast<std::size_t>(day - 1)];
    if (IsSet(position))
        return false;
    const DateTimeOffset now = TimerSystem::ServerUtcNow();
    ++ActivityData->cumulativeDays;
    // Stamped with the present time and not with the missed date; the counts only ask whether a
    // position is set.
    position = now;
    ActivityData->SaveToLocal();
    RefreshDatesData(now);
    return true;
}

bool Activity_SignIn::CanCollcetCumulativeRewardAtDay(int day) const {
    return IsReady() && ActivityData->cumulativeDays >= day && ActivityConfig->CumulativeRewardsDic.Contains(day) &&
           !ActivityData->collectCumulativeReward.Contains(day);
}

bool Activity_SignIn::TryCollectCumulativeReward(int day) {
    if (!CanCollcetCumulativeRewardAtDay(day))
        return false;
    // Recorded and saved before the caller learns of it, so a milestone yields true once, until
    // ResetData_Cumulative clears the set.
    ActivityData->collectCumulativeReward.Add(day);
    ActivityData->SaveToLocal();
    return true;
}

} // namespace Qelm::Activity::SignIn
