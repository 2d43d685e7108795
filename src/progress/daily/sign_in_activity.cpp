/*
 * Runs a calendar of daily sign-ins: it parses the remote rewards, keeps the player's record in
 * stored keys and moves that record from cycle to cycle by the server's UTC date. InitActivity
 * does this in order, and its success is what makes Ready() true, on which the questions about
 * days and stages rest. A sign-in or a collected stage changes the record in memory and saves it
 * at once. When the server's date changes, OnNextDay takes the same path again.
 */
#include "progress/daily/sign_in_activity.h"

#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "events/activity/activity_sign_in.h"
#include "match3/level/level_controller.h"
#include "platform/config/remote_config_system.h"
#include "platform/time/timer_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_parts.h"

using Activity = SignInActivity;
using Data = SignInActivityData;
using engine::DateTimeOffset;

namespace {

using Shared = Qelm::Activity::SignIn::ActivityData_SignIn;

// The calendar's own keys; the others it shares with the framework's sign-in.
const StoredInt kCurrentW{"SIGNIN_CurrentW", BackedUp{35}};
const StoredText kAutoShowUI{"SIGNIN_AutoShowUI", BackedUp{41}};

// These are references to the framework's own key objects, so both sign-ins read and write the
// same stored values.
const StoredInt& kDataVersion = Shared::VersionKey;
const StoredInt& kDailyCycle = Shared::DailyCycleKey;
const StoredText& kResetSignIn = Shared::ResetKey;
const StoredText& kLastSignIn = Shared::LastKey;
const StoredText& kSignInDates = Shared::DatesKey;
const StoredInt& kCumulativeDays = Shared::CumulativeKey;
const StoredText& kCollectedCumulative = Shared::CollectedKey;

// GetLocalDataForCloudData walks these two lists, so a key left out of them would not reach the
// cloud copy.
const std::array kIntKeys{&kDataVersion, &kCurrentW, &kDailyCycle, &kCumulativeDays};
const std::array kTextKeys{&kResetSignIn, &kLastSignIn, &kSignInDates, &kAutoShowUI, &kCollectedCumulative};

// It derives from std::runtime_error so that the catch in Parse turns it into the Error state.
struct BadConfig : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Days are compared by UTC calendar date, not by hours passed: 23:59 and 00:01 are two minutes
// apart and still two different days.
engine::DateTime UtcDate(const DateTimeOffset& time) {
    return time.UtcDateTime().Date();
}

// A text that is no date reads as the minimum date, which the calendar takes as "never".
DateTimeOffset ReadDate(const StoredText& key) {
    return DateTimeOffset::TryParse(key.Get()).value_or(DateTimeOffset::MinValue());
}

// "name,count": the name before the first comma and the count after it.
RewardPack ReadReward(const engine::Json& entry, std::string_view key, const std::string& source) {
    const engine::Json* text = entry.Find(key);
    if (!text)
        throw BadConfig(fmt::format("\"{}\" is missing", key));
    const std::vector<std::string> parts = engine::Split(text->AsString(), ',');
    // "a,5" gives the name a and the count 5; "a" alone or "a,x" has no count and is refused.
    const std::optional<int> count = parts.size() >= 2 ? engine::TryParseInt(parts[1]) : std::nullopt;
    if (!count)
        throw BadConfig(fmt::format("no count in \"{}\"", text->AsString()));
    return RewardPack(parts[0], *count, source);
}

int RequiredInt(const engine::Json& entry, std::string_view key) {
    const engine::Json* value = entry.Find(key);
    const std::optional<int> number = value ? value->TryInt() : std::nullopt;
    if (!number)
        throw BadConfig(fmt::format("\"{}\" is no whole number", key));
    return *number;
}

} // namespace

// --- The configuration ---

ActivityModuleState SignInActivityConfig::Parse(std::string_view text, SignInActivityConfig& config) {
    if (text.empty())
        return ActivityModuleState::Closed;
    try {
        const engine::Json json = engine::Json::Parse(text);
        if (!json.IsObject() || json.Count() == 0)
            return ActivityModuleState::Error;
        // The old rewards go only once the text has proved to be an object with content. A fault
        // found further down leaves the config partly filled, so a caller must not use it unless
        // the result is Success.
        config = {};
        const engine::Json& daily = json["daily"];
        for (int i = 0; i < daily.Count(); ++i) {
            // Days count from 1, so entry 0 becomes day 1. Every entry must carry both sets; one
            // missing reward fails the whole text.
            config.DailyRewardsDic_w1.Set(i + 1, ReadReward(daily[i], "rewards_w1", "SignInDaily"));
            config.DailyRewardsDic_w2.Set(i + 1, ReadReward(daily[i], "rewards_w2", "SignInDaily"));
        }
        for (const engine::Json& stage : json["stage"].Items())
            config.CumulativeRewardsDic.emplace_back(RequiredInt(stage, "day"),
                                                     ReadReward(stage, "rewards", "SignInStage"));
        return ActivityModuleState::Success;
    } catch (const std::exception& error) {
        Log::Warning("The sign-in calendar cannot be read: {}", error.what());
        return ActivityModuleState::Error;
    }
}

// --- The record ---

void Data::LoadFromLocal() {
    *this = {};
    // Set before the version check, because SaveToLocal refuses a record that was not loaded and
    // an empty one must be savable too.
    loaded = true;
    // A missing version reads as -1, which never equals DataVersion, so a first start keeps the
    // empty record.
    if (kDataVersion.Get(-1) != DataVersion)
        return;
    try {
        currentW = kCurrentW.Get();
        // A negative number is raised to 0, since the cast to size_t below would turn it into a
        // huge slot count.
        dailyCycle = std::max(0, kDailyCycle.Get());
        resetDate = ReadDate(kResetSignIn);
        lastSignInDate = ReadDate(kLastSignIn);
        autoShowUIDate = ReadDate(kAutoShowUI);
        const std::vector<std::string> fields = engine::Split(kSignInDates.Get(), ',');
        signInDates.assign(static_cast<size_t>(dailyCycle), DateTimeOffset::MinValue());
        // The slot count comes from dailyCycle, not from the text: surplus fields are ignored, and
        // a missing or unreadable field leaves its slot unsigned.
        for (size_t i = 0; i < signInDates.size() && i < fields.size(); ++i) {
            if (const std::optional<int64_t> ticks = engine::TryParseLong(fields[i]))
                signInDates[i] = DateTimeOffset(engine::DateTime(*ticks, engine::DateTimeKind::Utc));
        }
        cumulativeDays = std::max(0, kCumulativeDays.Get());
        for (const std::string& field : engine::Split(kCollectedCumulative.Get(), ',')) {
            if (const std::optional<int> day = engine::TryParseInt(field))
                collectCumulativeReward.insert(*day);
        }
    } catch (const std::exception&) {
        *this = {};
        // The reset above cleared the flag as well, and without it the next cycle could not be
        // saved.
        loaded = true;
    }
}

void Data::SaveToLocal() const {
    // A record that was never loaded holds only defaults, and writing it would wipe the stored
    // calendar.
    if (!loaded)
        return;
    try {
        kDataVersion.Set(DataVersion);
        kCurrentW.Set(currentW);
        kDailyCycle.Set(dailyCycle);
        kResetSignIn.Set(resetDate.ToString());
        kLastSignIn.Set(lastSignInDate.ToString());
        kAutoShowUI.Set(autoShowUIDate.ToString());
        std::vector<std::string> fields;
        // An unsigned slot still writes an empty field, as LoadFromLocal goes by position: with
        // slots 1 and 3 of three signed, the text is the first ticks, two commas and the third
        // slot's ticks.
        for (const DateTimeOffset& date : signInDates)
            fields.push_back(date > DateTimeOffset::MinValue() ? std::to_string(date.UtcTicks()) : std::string());
        kSignInDates.Set(engine::Join(",", fields));
        kCumulativeDays.Set(cumulativeDays);
        std::vector<std::string> collected;
        for (int day : collectCumulativeReward)
            collected.push_back(std::to_string(day));
        kCollectedCumulative.Set(engine::Join(",", collected));
    } catch (const std::exception&) {
    }
}

engine::Json Data::GetLocalDataForCloudData() {
    engine::Json data = engine::Json::Object();
    // SaveToLocal writes the version first, so a missing version key stands for a calendar that
    // was never saved.
    if (!kDataVersion.Exists())
        return data;
    for (const StoredInt* key : kIntKeys)
        data.Set(key->Name(), key->Get());
    for (const StoredText* key : kTextKeys)
        data.Set(key->Name(), key->Get());
    return data;
}

void Data::SetCloudDataToLocalData(const engine::Json& data) {
    // The keys that the framework's sign-in shares are written as it writes them; the calendar adds two of its own.
    Qelm::Activity::SignIn::ActivityData_SignIn::SetCloudDataToLocalData(data);
    if (data.Count() == 0)
        return;
    // A value that is missing or no whole number leaves the stored one alone. Only the stored keys
    // change here; ActivityData keeps its old values until LoadFromLocal runs, and a SaveToLocal
    // before that would write them back.
    if (const std::optional<int> set = data[kCurrentW.Name()].TryInt())
        kCurrentW.Set(*set);
    if (data.Has(kAutoShowUI.Name()))
        kAutoShowUI.Set(data[kAutoShowUI.Name()].AsString());
}

// --- The activity ---

void Activity::InitActivity() {
    const DateTimeOffset now = TimerSystem::ServerUtcNow();
    const std::string text = RemoteConfigSystem::Instance().GetRemoteConfig_String("DailySign", "DailySign");
    const ActivityModuleState parsed = SignInActivityConfig::Parse(text, ActivityConfig);
    // Without rewards the state becomes Closed or Error, Ready() stays false and the player's
    // record is not touched.
    if (parsed != ActivityModuleState::Success) {
        InitState = parsed;
        return;
    }
    ActivityData.LoadFromLocal();
    // ProgressData compares the record with the configured cycle, so both must be loaded before it
    // runs.
    ProgressData(now);
    InitState = ActivityModuleState::Success;
    // OnNextDay calls this method again each day, and the flag keeps that from adding one more
    // subscription every time.
    if (!std::exchange(addRefresh, true))
        TimerSystem::RefreshOnNextDay.Subscribe(this, &Activity::OnNextDay);
}

// A new day's gift brings the HUD's button back at once, where the player would otherwise wait for a change of scene.
void Activity::OnNextDay() {
    // Ready() is false from here until InitActivity sets the new state, so nothing is answered
    // from yesterday's count.
    InitState = ActivityModuleState::NeedRefresh;
    InitActivity();
    if (const Ref<CommonUISystem> ui = CommonUISystem::Instance())
        ui->ShowOrHideSignIn(!hud::HasStarted(hud::kTutorTapEggNests));
}

void Activity::Recount(const DateTimeOffset& serverDate) {
    signedInDaysInCurrentCycle = static_cast<int>(std::ranges::count_if(
        ActivityData.signInDates, [](const DateTimeOffset& d) { return d > DateTimeOffset::MinValue(); }));
    // With three slots signed and the last one yesterday, today is 3 + 1 = 4. After today's
    // sign-in four are signed and nothing is added, so CurrentDay stays 4 until the date changes.
    CurrentDay = signedInDaysInCurrentCycle + (UtcDate(serverDate) > UtcDate(ActivityData.lastSignInDate) ? 1 : 0);
}

void Activity::ProgressData(const DateTimeOffset& serverDate) {
    Recount(serverDate);
    SignInActivityData& data = ActivityData;
    const int slots = static_cast<int>(data.signInDates.size());
    const bool lastBeforeToday = UtcDate(data.lastSignInDate) < UtcDate(serverDate);
    // A new record has set 0 and no slots, so it lands here and gets its first cycle. A configured
    // length that differs from the stored one starts a cycle over as well.
    const bool misfit = (data.currentW != 1 && data.currentW != 2) || slots == 0 ||
                        ActivityConfig.DailyCycle != slots || ActivityConfig.DailyCycle != data.dailyCycle ||
                        signedInDaysInCurrentCycle > ActivityConfig.DailyCycle;
    // A full cycle is replaced only on a later day: after the seventh sign-in all seven slots stay
    // signed until the date changes.
    if (misfit || (signedInDaysInCurrentCycle == slots && lastBeforeToday))
        NewDailyCycle(serverDate);
    // The count also waits for the next day, so that a stage reached by the 30th sign-in can still
    // be collected that day. Then 30 - 30 = 0 and the marks are cleared; a stage left uncollected
    // has to be reached again.
    if (data.cumulativeDays >= ActivityConfig.CumulativeCycle && lastBeforeToday) {
        data.cumulativeDays = std::max(0, data.cumulativeDays - ActivityConfig.CumulativeCycle);
        data.collectCumulativeReward.clear();
        data.SaveToLocal();
    }
}

void Activity::NewDailyCycle(const DateTimeOffset& serverDate) {
    SignInActivityData& data = ActivityData;
    // Set 1 is followed by 2 and everything else by 1, so a new record with 0 begins with the
    // first set.
    data.currentW = data.currentW == 1 ? 2 : 1;
    data.resetDate = serverDate;
    data.dailyCycle = ActivityConfig.DailyCycle;
    data.signInDates.assign(static_cast<size_t>(ActivityConfig.DailyCycle), DateTimeOffset::MinValue());
    data.SaveToLocal();
    // The slots were just emptied, so the counts taken before are stale. CurrentDay becomes 1, or
    // 0 if the last sign-in was already today.
    Recount(serverDate);
}

bool Activity::HasSignedInToday() const {
    // A last sign-in later than the server's date also counts as today's, so a clock that steps
    // back gives no second one. The answer is false as well while the calendar is not ready, which
    // is why TrySignInNow asks Ready() itself.
    return Ready() && UtcDate(ActivityData.lastSignInDate) >= UtcDate(TimerSystem::ServerUtcNow());
}

bool Activity::IsUnlock() const {
    // Level 4 is the first that passes.
    return Ready() && match3::LevelController::CurrentLevel() > 3;
}

bool Activity::NeedAutoShowUI() const {
    return IsUnlock() && !HasSignedInToday() &&
           UtcDate(ActivityData.autoShowUIDate) != UtcDate(TimerSystem::ServerUtcNow());
}

void Activity::SetAutoShowUI() {
    // From here on NeedAutoShowUI answers false for the rest of the UTC day, whether or not the
    // player signs in.
    ActivityData.autoShowUIDate = TimerSystem::ServerUtcNow();
    ActivityData.SaveToLocal();
}

bool Activity::TrySignInNow() {
    if (!Ready() || HasSignedInToday())
        return false;
    const DateTimeOffset now = TimerSystem::ServerUtcNow();
    ActivityData.lastSignInDate = now;
    ++ActivityData.cumulativeDays;
    // CurrentDay counts from 1 and the slots from 0, so day 4 is written at index 3. The sign-in
    // adds to the cumulative count even if no slot fits.
    if (CurrentDay >= 1 && CurrentDay <= static_cast<int>(ActivityData.signInDates.size()))
        ActivityData.signInDates[static_cast<size_t>(CurrentDay - 1)] = now;
    ActivityData.SaveToLocal();
    Recount(now);
    return true;
}

// The pointer leads into ActivityConfig and must not be kept past the next InitActivity, which
// parses the rewards anew.
const RewardPack* Activity::GetDailyReward(int day) const {
    if (!Ready())
        return nullptr;
    return (ActivityData.currentW == 1 ? ActivityConfig.DailyRewardsDic_w1 : ActivityConfig.DailyRewardsDic_w2)
        .Find(day);
}

bool Activity::HasSignedInAtDay(int day) const {
    return Ready() && day >= 1 && day <= static_cast<int>(ActivityData.signInDates.size()) &&
           ActivityData.signInDates[static_cast<size_t>(day - 1)] > DateTimeOffset::MinValue();
}

bool Activity::CanCollcetCumulativeRewardAtDay(int day) const {
    // The count has only to reach the stage: at 12 sign-ins an uncollected stage of day 10 is
    // still open. A day that is no configured stage is refused whatever the count.
    return Ready() && ActivityData.cumulativeDays >= day &&
           std::ranges::any_of(ActivityConfig.CumulativeRewardsDic,
                               [day](const auto& stage) { return stage.first == day; }) &&
           !HasCollectedCumulativeRewardAtDay(day);
}

bool Activity::CanCollectCumulativeReward() const {
    return std::ranges::any_of(ActivityConfig.CumulativeRewardsDic,
                               [this](const auto& stage) { return CanCollcetCumulativeRewardAtDay(stage.first); });
}

bool Activity::HasCollectedCumulativeRewardAtDay(int day) const {
    return Ready() && ActivityData.collectCumulativeReward.contains(day);
}

bool Activity::TryCollectCumulativeReward(int day) {
    if (!CanCollcetCumulativeRewardAtDay(day))
        return false;
    // The mark is saved before the caller hears true, and a second call for the same day fails the
    // check above.
    ActivityData.collectCumulativeReward.insert(day);
    ActivityData.SaveToLocal();
    return true;
}
