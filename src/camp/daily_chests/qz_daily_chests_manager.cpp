/*
 * Decides when the camp's free chest is due, hands it out and puts its plinth on the board. The
 * time of the last chest plus the interval gives the due moment, and the count of chests taken
 * picks the next table row. TryClaimChest reads both and then moves them on together through
 * ResetDailyChestTimer, which also saves. OnLoad and OnSave translate the time between the
 * player's record and the clock used here.
 */
#include "camp/daily_chests/qz_daily_chests_manager.h"

#include "camp/daily_chests/qz_daily_chest_view.h"
#include "core/time/clocks.h"
#include "data/catalogues/daily_chest_definition.h"
#include "data/definitions/prefab_names.h"
#include "game/game.h"
#include "game/home_entry_rows.h"
#include "garden/objects/drawn_object.h"
#include "services/module/time_system.h"
#include "services/save/player_data_record.h"
#include "services/save/player_data_rows.h"
#include "services/save/qz_save_load.h"

using Manager = QzDailyChestsManager;
using engine::DateTime, engine::TimeSpan;

namespace {

// From 1601-01-01, where file times start, to 0001-01-01.
constexpr int64_t kFileTimeEpochTicks = 504'911'232'000'000'000;

DateTime FromUnixSeconds(int64_t seconds) {
    // The most seconds whose ticks still fit in a DateTime. Testing against it before the
    // multiplication keeps the product from overflowing; a value out of range becomes the Unix
    // epoch, which leaves the chest due.
    constexpr int64_t limit = (DateTime::MaxTicks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    if (seconds < 0 || seconds > limit)
        return DateTime::UnixEpoch();
    return DateTime(DateTime::UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, engine::DateTimeKind::Utc);
}

// A file time that no date can hold counts as a new player's: the chest is due.
std::optional<DateTime> FromFileTime(int64_t fileTime) {
    // The bound is found by subtraction, so the sum below cannot overflow. Both scales count the
    // same ticks and only the start differs: file time 0 becomes 1601-01-01.
    if (fileTime < 0 || fileTime > DateTime::MaxTicks - kFileTimeEpochTicks)
        return std::nullopt;
    return DateTime(kFileTimeEpochTicks + fileTime, engine::DateTimeKind::Utc);
}

// Whole seconds only, so a time that is saved and loaded can come back up to a second earlier.
// Times before 1970 become 0.
int64_t ToUnixSeconds(DateTime time) {
    if (time.Ticks() < DateTime::UnixEpochTicks)
        return 0;
    return (time.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

} // namespace

DateTime Manager::TimeOfLastDailyChest() {
    // The default is stored on first use. Worked out afresh at each call, it would move along with
    // the clock.
    if (!_timeOfLastDailyChest)
        _timeOfLastDailyChest = QzDate::UtcNow() - TimeSpan::FromDays(5);
    return *_timeOfLastDailyChest;
}

bool Manager::IsDailyChestUnlocked() {
    return TimeSystem::IsGetServerSuccess() && QzDate::UtcNow() > TimeOfLastDailyChest() + dailyChestInterval;
}

TimeSpan Manager::GetTimeUntilDailyChestUnlocked() {
    return TimeOfLastDailyChest() + dailyChestInterval - QzDate::UtcNow();
}

float Manager::GetFractionOfTimeLeft() {
    // With 5 hours 45 minutes left of the 23 hours, this gives 1 - 0.25 = 0.75.
    return static_cast<float>(1 - GetTimeUntilDailyChestUnlocked().TotalSeconds() / dailyChestInterval.TotalSeconds());
}

std::string Manager::GetIdOfNextDailyChest() {
    // The "days" passed are chests taken, not days gone by, so a player who stays away for a week
    // does not skip a row.
    const auto row = DailyChestDefinition::GetChestDefinitionAfterDays(_totalDailyFreeChestsReceived);
    return row ? row->ChestId : "";
}

bool Manager::IsEnable() {
    const Ref<Game> game = Game::Instance();
    // Having no game instance counts as enabled.
    return !game || !game->isInLoadingScene();
}

std::string Manager::TryClaimChest() {
    if (!IsDailyChestUnlocked())
        return {};
    // Chosen before the count moves on, so that a chest that cannot be had stays due.
    std::string chest = GetIdOfNextDailyChest();
    if (chest.empty())
        return {};
    // Starting the new wait here makes a second tap fail the due check, so one wait yields one
    // chest.
    ResetDailyChestTimer();
    return chest;
}

void Manager::ResetDailyChestTimer() {
    _timeOfLastDailyChest = QzDate::UtcNow();
    ++_totalDailyFreeChestsReceived;
    QzSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
}

void Manager::FastForwardToNextChest() {
    // Puts the due moment at now itself. As the unlock test is strict, the chest opens once the
    // clock has moved on; the count stays as it was.
    _timeOfLastDailyChest = QzDate::UtcNow() - dailyChestInterval;
}

Task<Ref<DrawnObject>> Manager::SpawnChest() {
    const Ref<DrawnObject> plinth =
        co_await DrawnObject::CreateAsync(PrefabNames::kPrefabName_DailyChestPlinth, nullptr, -0.5f, true);
    if (plinth) {
        // The stand is part of the garden's furniture, not something the player made.
        plinth->CreatedDuringFreshMapLoad = true;
        plinth->Root()->SetPosition(k_chestSpawnPoint);
    }
    co_return plinth;
}

Task<> Manager::OnEnterCamp(bool hasChest) {
    // Counted even when IsEnable then keeps the plinth away, and before the spawn, so the new
    // plinth's light already goes by this visit.
    if (hasChest)
        ++_numOfTimesPlayerEnteredCamp;
    if (IsEnable())
        co_await SpawnChest();
}

Task<> Manager::OnEnterFriendCamp() {
    if (!IsEnable())
        co_return;
    const Ref<DrawnObject> plinth = co_await SpawnChest();
    if (!plinth)
        co_return;
    if (const Ref<QzDailyChestView> display = plinth->GetComponentInChildren<QzDailyChestView>())
        display->OnEnterFriendCamp();
}

void Manager::OnLoad(const Shared<SaveData_PlayerData>& data, int format) {
    // The same field holds different units by format. Read as a file time, 1,600,000,000 Unix
    // seconds would be just 160 seconds into 1601.
    if (format > 18)
        _timeOfLastDailyChest = FromUnixSeconds(data->timeOfLastDailyChest);
    else
        _timeOfLastDailyChest = FromFileTime(data->timeOfLastDailyChest);
    _totalDailyFreeChestsReceived = data->totalDailyChestsReceived;
    _numOfTimesPlayerEnteredCamp = data->numOfTimesPlayerEnteredCamp;
}

void Manager::OnSave(const Shared<SaveData_PlayerData>& data) {
    // Goes through the getter, not the field, so that a time not yet set gets its default instead
    // of an empty optional being read.
    data->timeOfLastDailyChest = ToUnixSeconds(TimeOfLastDailyChest());
    data->totalDailyChestsReceived = _totalDailyFreeChestsReceived;
    data->numOfTimesPlayerEnteredCamp = _numOfTimesPlayerEnteredCamp;
}

// The chest's fields of the player's record, after the alarm clocks'.
[[maybe_unused]] static const bool kPlayerDataRow =
    player_data_rows::Add({.place = 2, .save = &Manager::OnSave, .load = &Manager::OnLoad});

// The chest is set up on entering the camp, once the ship's quests have heard of it.
[[maybe_unused]] static const bool kHomeEntry = home_entry_rows::Add(
    {.stage = home_entry_rows::Stage::AfterShipQuests, .place = 1, .enter = &Manager::OnEnterCamp});
