/*
 * Holds the chest room's slots in one static list and carries out every step of a chest's way
 * through them: won, started, sped up, collected, saved and loaded. A chest's state is not stored
 * but worked out on each request from its name, its started flag and the time passed since its
 * start, so a chest becomes ready without any code setting it so. The manager's changes are made
 * in the shared slot objects, and UpdatedChests tells listeners to read them again. The row
 * registered at the end ties OnSave and OnLoad to the player's record.
 */
#include "camp/victory_chests/victory_chest_manager.h"

#include "camp/victory_chests/victory_chest_vo.h"
#include "data/definitions/match_object_definition.h"
#include "engine/values/format.h"
#include "engine/values/numbers.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "services/save/home_records.h"
#include "services/save/player_data_record.h"
#include "services/save/player_data_rows.h"
#include "services/save/progress_records.h"
#include "services/save/qz_save_load.h"
#include "settings/device/u_push_notification.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_global.h"

using engine::DateTime, engine::TimeSpan;
using Manager = VictoryChestManager;

// --- One slot ---

// The slot that a saved chest stands for; `format` says how its time was saved.
VictoryChestVO SaveData_VictoryChest::ToVictoryChestVO(int format) const {
    VictoryChestVO chest;
    chest.m_chestPrefabName = m_chestPrefabName;
    // Only the time depends on the format; the name and the flag are taken over as saved.
    chest.m_timeUnlockStarted = SavedTimeToUtc(m_timeUnlockStarted, format);
    chest.m_hasStartedUnlocking = m_hasStartedUnlocking;
    return chest;
}

TimeSpan VictoryChestVO::TimeToUnlockFromDefinition() const {
    Shared<MatchObjectDefinition> definition;
    // An unknown chest name and a duration of zero or less both give a zero span, which leaves 0
    // seconds to wait and a progress of 1.
    if (!MatchObjectDefinition::TryGetValue(m_chestPrefabName, definition) || definition->TimedUnlockSeconds <= 0)
        return {};
    return TimeSpan::FromSeconds(definition->TimedUnlockSeconds);
}

TimeSpan VictoryChestVO::TimeSinceUnlockStarted() const {
    return QzDate::UtcNow() - m_timeUnlockStarted;
}

int VictoryChestVO::TimeToUnlockInSeconds() const {
    // Cut to whole seconds, then held at zero or above. With 3600 s to open and 3590.4 s gone, 9.6
    // becomes 9; with 3700 s gone, -100 becomes 0. In the last fraction of a second the result is
    // already 0.
    const int seconds = engine::TruncateToInt((TimeToUnlockFromDefinition() - TimeSinceUnlockStarted()).TotalSeconds());
    return std::max(seconds, 0);
}

std::string VictoryChestVO::GetFormattedTimeRemaining() const {
    return UIGlobal::GetFormatTime(TimeToUnlockFromDefinition() - TimeSinceUnlockStarted(), 2);
}

// Despite the name, this is the share of time that has passed: 15 minutes into a one-hour chest it
// gives 0.25. It grows beyond 1 once the time is over, and a chest without a duration gives 1
// instead of dividing by zero.
double VictoryChestVO::GetRemainingTimePercentage() const {
    const double duration = TimeToUnlockFromDefinition().TotalMilliseconds();
    const double elapsed = TimeSinceUnlockStarted().TotalMilliseconds();
    return duration > 0 ? elapsed / duration : 1;
}

VictoryChestState VictoryChestVO::GetState() const {
    if (!IsNotEmpty())
        return VictoryChestState::Empty;
    // The flag is asked before the time, because a locked chest carries a start time too, the
    // moment it came in.
    if (!m_hasStartedUnlocking)
        return VictoryChestState::Locked;
    return IsReady() ? VictoryChestState::Ready : VictoryChestState::Unlocking;
}

void VictoryChestVO::StartUnlocking() {
    m_hasStartedUnlocking = true;
    m_timeUnlockStarted = QzDate::UtcNow();
    // Saved here, so the manager's StartUnlocking need not save again before it tells the
    // listeners.
    QzSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
}

// Changes the slot only in memory; CollectChest saves it afterwards.
void VictoryChestVO::SetEmpty() {
    m_hasStartedUnlocking = false;
    m_chestPrefabName = k_Empty;
    m_timeUnlockStarted = QzDate::UtcNow();
}

Shared<SaveData_VictoryChest> VictoryChestVO::ToSaveData() const {
    const auto record = MakeShared<SaveData_VictoryChest>();
    record->m_chestPrefabName = m_chestPrefabName;
    record->m_timeUnlockStarted = static_cast<std::int64_t>(TimeStamp(m_timeUnlockStarted).GetTime());
    record->m_hasStartedUnlocking = m_hasStartedUnlocking;
    return record;
}

// --- The room ---

// The server's clock is not running yet when the program starts, so the first slots take no time from it.
std::vector<Shared<VictoryChestVO>> Manager::chestsInventory = Manager::NewInventory(DateTime());

// Each slot gets an object of its own. One object shared by all three would show the same chest in
// every slot.
std::vector<Shared<VictoryChestVO>> Manager::NewInventory(DateTime started) {
    std::vector<Shared<VictoryChestVO>> slots;
    for (int i = 0; i < chestCount; ++i)
        slots.push_back(MakeShared<VictoryChestVO>(started));
    return slots;
}

int Manager::GetCurrentTierIndex() {
    const Shared<LevelData> home = LevelDataManager::Get(Level::LevelHomeID);
    if (!home || !home->HomeStats)
        return 0;
    const int healed = home->HomeStats->m_healedLand;
    // Both thresholds are exclusive: 199 healed gives tier 0, 200 gives 1, 374 still gives 1 and
    // 375 gives 2. A home without stats counts as tier 0.
    return healed > CHEST_THRESHOLDS[1] ? 2 : (healed > CHEST_THRESHOLDS[0] ? 1 : 0);
}

bool Manager::IsThereFreeSpace() {
    return NumberOfOccupiedSlots() < chestCount;
}

int Manager::NumberOfOccupiedSlots() {
    int occupied = 0;
    for (int i = 0; i < chestCount; ++i)
        occupied += chestsInventory.at(static_cast<size_t>(i))->IsNotEmpty() ? 1 : 0;
    return occupied;
}

bool Manager::IsUnlockingInProgress() {
    return static_cast<bool>(GetChestCurrentlyUnlocking());
}

Shared<VictoryChestVO> Manager::GetChestCurrentlyUnlocking() {
    for (int i = 0; i < chestCount; ++i) {
        const Shared<VictoryChestVO>& chest = chestsInventory.at(static_cast<size_t>(i));
        // A chest that is ready but not collected does not count as running, so it does not keep
        // the next one from being started.
        if (chest->IsUnlocking() && !chest->IsReady())
            return chest;
    }
    return nullptr;
}

void Manager::AddNewChestToInventory(const std::string& name) {
    for (int i = 0; i < chestCount; ++i) {
        VictoryChestVO& slot = *chestsInventory.at(static_cast<size_t>(i));
        if (slot.IsNotEmpty())
            continue;
        // Set before the event, so that a listener already finds the new name. With a full room
        // this line is not reached and the former name stays.
        LastClaimChestPrefabName = name;
        slot.m_chestPrefabName = name;
        // Only a starting value: VictoryChestVO::StartUnlocking writes the real time when the
        // countdown begins.
        slot.m_timeUnlockStarted = QzDate::UtcNow();
        slot.m_hasStartedUnlocking = false;
        UpdatedChests.Raise();
        // Without this return the chest would go into every free slot.
        return;
    }
}

// The index must be from 0 to chestCount - 1, since at() throws for any other. The slot's state is
// not checked here.
void Manager::StartUnlocking(int chestIndex) {
    chestsInventory.at(static_cast<size_t>(chestIndex))->StartUnlocking();
    UpdatedChests.Raise();
    ScheduleReadyNotification();
}

void Manager::CollectChest(int chestIndex, bool /*isSkipped*/) {
    // Emptied first, so that the record and the listeners both get the free slot, and the reminder
    // is set from the chests that remain.
    chestsInventory.at(static_cast<size_t>(chestIndex))->SetEmpty();
    SavePlayerData();
    UpdatedChests.Raise();
    // Another chest may still be counting down: its reminder must stay.
    ScheduleReadyNotification();
}

void Manager::SpeedUpByAnHour(const Shared<VictoryChestVO>& chest) {
    // Moves the start back rather than shortening the duration, which belongs to the definition. A
    // three-hour chest started at 10:00 has two hours left at 11:00; with its start at 09:00 it
    // has one. No event is raised, so a view must read the time again by itself.
    chest->m_timeUnlockStarted = chest->m_timeUnlockStarted - TimeSpan::FromHours(1);
    SavePlayerData();
    ScheduleReadyNotification();
}

void Manager::ScheduleReadyNotification() {
    const Shared<VictoryChestVO> running = GetChestCurrentlyUnlocking();
    UPushNotification::Instance()->SendPushBoxHomeTimeOver(running ? running->TimeToUnlockInSeconds() : 0);
}

std::string Manager::FormatHours(TimeSpan span) {
    // Days are folded into the hours and minutes are dropped: 1 day, 6 hours and 40 minutes give
    // 30.
    return engine::Format(ScriptLocalization::Get("Script/Time_Hour_Unit"), span.Days() * 24 + span.Hours());
}

void Manager::OnLoad(const Shared<SaveData_PlayerData>& data, int format) {
    // A record may hold more or fewer chests than the room: surplus ones are ignored, and slots
    // without a saved chest keep what they have.
    const size_t count = std::min(data->victoryChestsInventory.size(), static_cast<size_t>(chestCount));
    for (size_t i = 0; i < count; ++i) {
        const VictoryChestVO saved = data->victoryChestsInventory[i]->ToVictoryChestVO(format);
        // Copied field by field into the existing object, so that whoever holds a pointer to the
        // slot sees the loaded chest.
        VictoryChestVO& slot = *chestsInventory.at(i);
        slot.m_chestPrefabName = saved.m_chestPrefabName;
        slot.m_timeUnlockStarted = saved.m_timeUnlockStarted;
        slot.m_hasStartedUnlocking = saved.m_hasStartedUnlocking;
        if (slot.IsUnlocking() && !slot.IsReady())
            UPushNotification::Instance()->SendPushBoxHomeTimeOver(slot.TimeToUnlockInSeconds());
    }
}

void Manager::OnSave(const Shared<SaveData_PlayerData>& data) {
    // Empty slots are written too, which keeps each chest at its index. The list must arrive
    // empty: these are appended, and OnLoad reads from the front.
    for (int i = 0; i < chestCount; ++i)
        data->victoryChestsInventory.push_back(chestsInventory.at(static_cast<size_t>(i))->ToSaveData());
}

void Manager::DeleteChestsInventory() {
    // Puts new objects in place of the old ones. A slot pointer taken earlier then refers to a
    // chest that is no longer in the room, so fetch slots by index after this.
    chestsInventory = NewInventory(QzDate::UtcNow());
}

void Manager::Debug_ReduceUnlockTimeInUnlockingChest() {
    for (const Shared<VictoryChestVO>& chest : chestsInventory) {
        if (chest->IsUnlocking())
            chest->m_timeUnlockStarted =
                QzDate::UtcNow() - chest->TimeToUnlockFromDefinition() + TimeSpan::FromSeconds(30);
    }
}

void Manager::SavePlayerData() {
    QzSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
}

// The slots' fields of the player's record, after the daily chest's.
[[maybe_unused]] static const bool kPlayerDataRow =
    player_data_rows::Add({.place = 3, .save = &Manager::OnSave, .load = &Manager::OnLoad});
