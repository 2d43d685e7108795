/*
 * Decides whether an advert bubble may appear and keeps the count of bubble adverts watched in the
 * garden, in events and in each away level. The Refresh methods fetch the offers, CanShowFlyADNow
 * checks them against the counts, and the OnWatch methods raise a count and store it at once.
 * Counts are held in members and mirrored in Preferences; garden and event counts are loaded on
 * the first check, a level's when the level changes. No timer resets a count: its date is compared
 * with the server's day whenever it is used.
 */
#include "economy/ads/fly_ad_system.h"

#include "economy/ads/ad_manager.h"
#include "engine/system/preferences.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "services/config/remote_config.h"
#include "services/module/time_system.h"
#include "ui/framework/ui_global.h"

using engine::DateTime, engine::Preferences;

namespace {

constexpr int kStarsBeforeBubbles = 10;
constexpr double kSecondsBetweenBubbles = 80;

constexpr auto kGardenCount = "FlyADData_TodayWatchCountInGarden";
constexpr auto kGardenTime = "FlyADData_LastRefreshDateTimeInGarden";
constexpr auto kEventCount = "FlyADData_TodayWatchCountInEvent";
constexpr auto kEventTime = "FlyADData_LastRefreshDateTimeInEvent";
constexpr auto kLevelRecord = "FlyADData_WatchDataInNormalLevel";

// Ticks as text; the minimum date for none, or for text that is not a number.
DateTime StoredTime(const char* key) {
    // The fallback is text as well, so a key that was never stored goes through the same parsing
    // as a stored one.
    const std::string text = Preferences::GetString(key, std::to_string(DateTime::MinValue().Ticks()));
    return DateTime(engine::TryParseLong(text).value_or(0), engine::DateTimeKind::Utc);
}

// The day is judged by the server's UTC clock, so a count does not roll over at the player's local
// midnight.
bool IsToday(DateTime time) {
    return UIGlobal::IsDateTimeToday_ServerUtc(time, TimeSystem::ServerUtcNow());
}

} // namespace

bool FlyADSystem::CanShowFlyADNow(int /*levelIndex*/) {
    // Server time comes first because both the spacing and the daily counts are measured with it.
    // The star test is strict: 10 stars give no bubble, 11 do.
    if (!TimeSystem::IsGetServerSuccess() || LevelDataManager::TotalStarsEarned() <= kStarsBeforeBubbles)
        return false;
    // A gap of exactly 80 seconds is still too short.
    if ((TimeSystem::ServerUtcNow() - lastFlyDateTime.UtcDateTime()).TotalSeconds() <= kSecondsBetweenBubbles)
        return false;
    if (!AdManager::Instance().CanShowAD_Normal())
        return false;

    if (Game::InAHomeArea()) {
        if (!flyADData_InGarden || flyADData_InGarden->rewardItemsList.empty())
            return false;
        // The exchange sets the flag and returns its old value, so only the first check reads
        // Preferences. OnWatchGardenADCB counts on from the members without loading, so this load
        // has to come before it, or the stored count would be overwritten.
        if (!std::exchange(hasLoadFlyADData_Garden, true))
            LoadFlyADData_Garden();
        return UnderTheLimit(flyADData_InGarden, TodayWatchCountInGarden, LastRefreshDateTimeInGarden);
    }
    if (Game::InAnEventArea()) {
        if (!flyADData_InEvent || flyADData_InEvent->rewardItemsList.empty())
            return false;
        // The event record follows the same rule: loaded once here, before OnWatchEventLevelADCB
        // adds to it.
        if (!std::exchange(hasLoadFlyADData_Event, true))
            LoadFlyADData_Event();
        return UnderTheLimit(flyADData_InEvent, TodayWatchCountInEvent, LastRefreshDateTimeInEvent);
    }
    if (Game::InAwayLevel()) {
        if (!flyADData_InNormalLevel || flyADData_InNormalLevel->rewardItemsList.empty())
            return false;
        // Only one level's record is in memory at a time, so another level's index means loading
        // again.
        if (const int index = CurrentLevelIndex(); index != CurrentDataLevelIndex)
            LoadFlyADData_NormalLevel(index);
        return UnderTheLimit(flyADData_InNormalLevel, TodayWatchCount_InCurrentNormalLevel,
                             LastRefreshDateTime_InCurrentNormalLevel);
    }
    return false;
}

// A count from an earlier day does not hold a bubble back.
bool FlyADSystem::UnderTheLimit(const Shared<FlyADData>& data, int count, DateTime lastRefresh) {
    // With a limit of 3, a count of 2 from today allows another and 3 does not, while 3 from
    // yesterday does. The data is not tested for null here; CanShowFlyADNow has done so.
    return !IsToday(lastRefresh) || count < data->limitCountOneDay;
}

int FlyADSystem::CurrentLevelIndex() {
    const Ref<Game> game = Game::Instance();
    // Each link is tested before the next is followed, so a missing game, level or data gives -1.
    return game && game->CurrentLevel && game->CurrentLevel->Data ? game->CurrentLevel->Data->LevelIndex : -1;
}

void FlyADSystem::RefreshGardenData() {
    // The held offers are replaced as a whole. A null result, or an empty reward list, makes
    // CanShowFlyADNow refuse bubbles in the garden.
    flyADData_InGarden = RemoteConfig::Instance().TryGetFlyADReward_InGarden();
}

void FlyADSystem::RefreshEventData() {
    flyADData_InEvent = RemoteConfig::Instance().TryGetFlyADReward_InEvent();
}

void FlyADSystem::RefreshNormalLevelData() {
    flyADData_InNormalLevel = RemoteConfig::Instance().TryGetFlyADReward_InNormalLevel();
}

Shared<FlyADData> FlyADSystem::CurrentAreaData() const {
    // The areas are tested in the same order as in CanShowFlyADNow. Anywhere else the level offers
    // are returned, and the result may be null.
    if (Game::InAHomeArea())
        return flyADData_InGarden;
    if (Game::InAnEventArea())
        return flyADData_InEvent;
    return flyADData_InNormalLevel;
}

// --- Counting ---

void FlyADSystem::CountOne(int& count, DateTime& lastRefresh) {
    // The old date must be tested before it is overwritten below: a count of 2 from today becomes
    // 3, a count of 2 from yesterday becomes 1.
    count = IsToday(lastRefresh) ? count + 1 : 1;
    lastRefresh = TimeSystem::ServerUtcNow();
}

void FlyADSystem::OnWatchGardenADCB() {
    CountOne(TodayWatchCountInGarden, LastRefreshDateTimeInGarden);
    SaveFlyADData_Garden();
}

void FlyADSystem::OnWatchEventLevelADCB() {
    CountOne(TodayWatchCountInEvent, LastRefreshDateTimeInEvent);
    SaveFlyADData_Event();
}

void FlyADSystem::OnWatchNormalLevelADCB() {
    const int index = CurrentLevelIndex();
    // Without a level there is no record to add to, so the watch is not counted.
    if (index < 0)
        return;
    // Loading first makes the count continue this level's record instead of the one left in memory
    // by another level.
    if (index != CurrentDataLevelIndex)
        LoadFlyADData_NormalLevel(index);
    CountOne(TodayWatchCount_InCurrentNormalLevel, LastRefreshDateTime_InCurrentNormalLevel);
    SaveFlyADData_NormalLevel(index, TodayWatchCount_InCurrentNormalLevel, LastRefreshDateTime_InCurrentNormalLevel);
}

// --- Records ---

void FlyADSystem::LoadFlyADData_Garden() {
    TodayWatchCountInGarden = Preferences::GetInt(kGardenCount);
    LastRefreshDateTimeInGarden = StoredTime(kGardenTime);
}

void FlyADSystem::LoadFlyADData_Event() {
    TodayWatchCountInEvent = Preferences::GetInt(kEventCount);
    LastRefreshDateTimeInEvent = StoredTime(kEventTime);
}

void FlyADSystem::LoadFlyADData_NormalLevel(int levelIndex) {
    CurrentDataLevelIndex = levelIndex;
    // Cleared before the key is looked up, so a level without a record does not inherit the
    // previous level's count.
    TodayWatchCount_InCurrentNormalLevel = 0;
    LastRefreshDateTime_InCurrentNormalLevel = DateTime::MinValue();
    const std::string key = kLevelRecord + std::to_string(levelIndex);
    if (!Preferences::HasKey(key))
        return;
    const auto parts = engine::Split(Preferences::GetString(key), '|');
    // The record is the count and the ticks joined by a bar: "2|500" gives 2 and 500. A part that
    // is missing or not a number reads as 0, so "2" alone gives a date of 0 ticks.
    const auto part = [&](std::size_t i) { return i < parts.size() ? engine::TryParseLong(parts[i]).value_or(0) : 0; };
    TodayWatchCount_InCurrentNormalLevel = static_cast<int>(part(0));
    LastRefreshDateTime_InCurrentNormalLevel = DateTime(part(1), engine::DateTimeKind::Utc);
}

void FlyADSystem::SaveFlyADData_Garden() {
    Preferences::SetInt(kGardenCount, TodayWatchCountInGarden);
    // Ticks are a 64-bit number, so they are kept as text, which StoredTime parses back.
    Preferences::SetString(kGardenTime, std::to_string(LastRefreshDateTimeInGarden.Ticks()));
}

void FlyADSystem::SaveFlyADData_Event() {
    Preferences::SetInt(kEventCount, TodayWatchCountInEvent);
    Preferences::SetString(kEventTime, std::to_string(LastRefreshDateTimeInEvent.Ticks()));
}

void FlyADSystem::SaveFlyADData_NormalLevel(int levelIndex, int count, DateTime lastRefresh) {
    // The order of the two parts must match the reading in LoadFlyADData_NormalLevel.
    Preferences::SetString(kLevelRecord + std::to_string(levelIndex), fmt::format("{}|{}", count, lastRefresh.Ticks()));
}
