/*
 * Drops alarm bonuses on the home board as its star count reaches set goals, and tracks which
 * goals and clocks are spent. Both triggers, a change in stars and entering the home, first ask
 * whether a drop is possible, then work out which goals earn one and spawn one bonus per goal. The
 * state is static and shared by these steps. OnLoad has to fill it before the first drop, or goals
 * spent in an earlier session would award again. The registrations at the end hook saving, sleep
 * reduction and home entry into the game.
 */
#include "camp/alarm_clocks/qz_alarm_clock_manager.h"

#include "data/definitions/prefab_db.h"
#include "data/definitions/prefab_names.h"
#include "data/loot/loot_bundle.h"
#include "data/loot/loot_orb.h"
#include "engine/scene/world.h"
#include "fx/components/component_alarm_bonus.h"
#include "game/game.h"
#include "game/home_entry_rows.h"
#include "game/levels/level_data.h"
#include "garden/creatures/sleep_reductions.h"
#include "garden/objects/drawn_object.h"
#include "services/config/app_config.h"
#include "services/save/player_data_record.h"
#include "services/save/player_data_rows.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"

#include <algorithm>
#include <span>

using Manager = QzAlarmClockManager;

namespace {

// The one id serves as both clock id and store id, so a lookup by either finds the same built-in
// clock.
Shared<QzAlarmClock> Clock(std::string id, int timeout, int discount) {
    auto clock = MakeShared<QzAlarmClock>();
    clock->iapId = id;
    clock->id = std::move(id);
    clock->prefabName = PrefabNames::kPrefabName_AlarmBonus_0;
    clock->sleepReduction = 15;
    clock->timeout = timeout;
    clock->discount = discount;
    return clock;
}

// The catalogue's order decides between several matches, so GetNextAlarmClock offers the clock
// with the shortest lifetime first.
Shared<QzAlarmClock> FirstWhere(const std::function<bool(const QzAlarmClock&)>& test) {
    const auto found = std::ranges::find_if(Manager::alarmClocks, [&](const auto& clock) { return test(*clock); });
    return found == Manager::alarmClocks.end() ? nullptr : *found;
}

} // namespace

// --- The catalogue ---

std::vector<Shared<QzAlarmClock>> Manager::BuiltInClocks() {
    // Lifetimes of 30 minutes, 2 hours and 24 hours; the shorter the life, the larger the
    // discount.
    return {Clock("alarm_bonus_1", 1800, 75), Clock("alarm_bonus_2", 7200, 25), Clock("alarm_bonus_3", 86'400, 0)};
}

Shared<QzAlarmClock> Manager::GetNextAlarmClock() {
    const auto onBoard = GetAlarmBonusesOnBoard();
    const auto isOnBoard = [&](const QzAlarmClock& clock) {
        // Compared by address, not by id: a clock counts as out only while a bonus holds the very
        // object in the catalogue. Replacing those objects while bonuses are in play would make
        // their clocks look free.
        return std::ranges::any_of(onBoard, [&](const auto& bonus) { return bonus->alarmClock.Get() == &clock; });
    };
    return FirstWhere(
        [&](const QzAlarmClock& clock) { return !purchasedAlarmIds.contains(clock.iapId) && !isOnBoard(clock); });
}

Shared<QzAlarmClock> Manager::GetAlarmClockWithId(const std::string& id) {
    return FirstWhere([&](const QzAlarmClock& clock) { return clock.id == id; });
}

Shared<QzAlarmClock> Manager::GetAlarmClockWithStoreId(const std::string& storeId) {
    return FirstWhere([&](const QzAlarmClock& clock) { return clock.iapId == storeId; });
}

// --- The bonuses in play ---

std::vector<Ref<Component_AlarmBonus>> Manager::GetAlarmBonusesOnBoard() {
    std::vector<Ref<Component_AlarmBonus>> bonuses;
    for (const auto& bonus : engine::World::FindComponents<Component_AlarmBonus>())
        if (bonus->isOnCell())
            bonuses.push_back(bonus);
    return bonuses;
}

std::vector<Ref<DrawnObject>> Manager::GetAlarmBonusesInsideOrbs() {
    std::vector<Ref<DrawnObject>> orbs;
    for (const auto& orb : engine::World::FindComponents<LootOrb>()) {
        const Ref<DrawnObject> object = orb->GetComponent<DrawnObject>();
        // The bundle is asked for only once the object reports custom loot.
        if (!object || !object->HasCustomLoot())
            continue;
        const auto names = object->CustomLootBundle()->GetLootListPrefabNames();
        if (!names.empty() && names.front() == PrefabNames::kPrefabName_AlarmBonus_0)
            orbs.push_back(object);
    }
    return orbs;
}

int Manager::GetAlarmBonusCountOnBoard() {
    // SpawnFor allows a bonus to arrive inside an orb, so orbs count towards k_maxOnBoard as well.
    // Without them, unopened orbs would let more bonuses drop than the limit allows.
    return engine::CountOf(GetAlarmBonusesOnBoard()) + engine::CountOf(GetAlarmBonusesInsideOrbs());
}

Ref<Component_AlarmBonus> Manager::GetInGameAlarmBonusWithId(const std::string& alarmId) {
    for (const auto& bonus : GetAlarmBonusesOnBoard())
        if (bonus->alarmClock && bonus->alarmClock->id == alarmId)
            return bonus;
    return nullptr;
}

// --- When they drop ---

bool Manager::IsEnabled() {
    return MergeGameAppConfig::ALARM_BONUSES_ENABLED();
}

bool Manager::IsInHome() {
    const auto level = Game::CurrentLevelData();
    return level && level->IsAHomeArea;
}

int Manager::GetStarCount() {
    const auto level = Game::CurrentLevelData();
    // With no level loaded there are 0 stars, so no goal is reached.
    return level ? level->GoalsCompleteInAllChains() : 0;
}

bool Manager::HasRemainingAlarms() {
    return static_cast<int>(purchasedAlarmIds.size()) < engine::CountOf(alarmClocks);
}

bool Manager::HasRemainingStarGoals() {
    return static_cast<int>(spawnedStarGoals.size()) < engine::CountOf(starGoals);
}

bool Manager::CanSpawnAlarm() {
    // The two set sizes are compared first; the scene is searched for bonuses and orbs only if
    // both checks pass.
    return HasRemainingAlarms() && HasRemainingStarGoals() && GetAlarmBonusCountOnBoard() < k_maxOnBoard;
}

void Manager::UseUpPassedGoals(int starCount) {
    // With nine goals and k_maxOnBoard at 3, the first six (10 to 70) can be used up here, while
    // 125, 135 and 145 are left alone. The lower bound of 0 keeps a list of fewer than three goals
    // from giving a negative length.
    const int catchUp = std::max(engine::CountOf(starGoals) - k_maxOnBoard, 0);
    for (const int goal : std::span(starGoals).first(static_cast<size_t>(catchUp)))
        if (goal <= starCount)
            spawnedStarGoals.insert(goal);
}

std::vector<int> Manager::GetAwardingStarGoals(int starCount) {
    // A clock is taken if it was bought or if a bonus is in play. With three clocks, one bought
    // and one bonus out, one place is free: at 140 stars, with the goals up to 70 spent, only 125
    // is returned and 135 waits.
    const int taken = GetAlarmBonusCountOnBoard() + static_cast<int>(purchasedAlarmIds.size());
    const int free = std::clamp(engine::CountOf(alarmClocks) - taken, 0, k_maxOnBoard);
    std::vector<int> goals;
    for (const int goal : starGoals) {
        // Goals beyond the free places are not marked as spent, so a later call can still award
        // them.
        if (engine::CountOf(goals) >= free)
            break;
        if (goal <= starCount && !spawnedStarGoals.contains(goal))
            goals.push_back(goal);
    }
    return goals;
}

Task<> Manager::OnStarCountUpdated() {
    if (!IsEnabled() || !IsInHome() || !CanSpawnAlarm())
        co_return;
    // The list is fixed before the first spawn, so bonuses that appear during the loop do not
    // shorten it.
    for (const int goal : GetAwardingStarGoals(GetStarCount()))
        co_await SpawnFor(goal);
}

Task<> Manager::OnEnterHome() {
    if (!IsEnabled() || !CanSpawnAlarm())
        co_return;
    const int stars = GetStarCount();
    // Must come before the awards are worked out. With 60 stars and nothing spent, this marks 10,
    // 15, 22, 40 and 55, and no bonus drops; without it, three old goals would award at once.
    UseUpPassedGoals(stars);
    for (const int goal : GetAwardingStarGoals(stars))
        co_await SpawnFor(goal);
}

Task<> Manager::SpawnFor(int starGoal) {
    spawnedStarGoals.insert(starGoal);
    const Ref<DrawnObject> bonus = co_await DrawnObject::CreateInFreeCell(
        PrefabNames::kPrefabName_AlarmBonus_0, PrefabDB::GetPrefab("ParticleRoot_EarthImpact"),
        /*shakeCameraVerticalImpact=*/true, /*allowLootOrb=*/true, /*useGivenCenter=*/false, Vector3(0), -0.5f,
        /*forceLootOrb=*/false);
    if (bonus)
        AudioManager::Instance()->PlayAt(AudioManager::SFX_StarImpact, bonus->Root());
}

void Manager::OnAlarmsMerge() {
    // Set rather than added to, so merging again leaves the reduction at 50 percent.
    totalSleepReduction = k_mergedSleepReduction;
    QzSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
}

// --- Saving ---

void Manager::OnLoad(const Shared<SaveData_PlayerData>& data) {
    // Assignment replaces the old contents, so nothing from a record loaded earlier lingers in the
    // sets.
    spawnedStarGoals = {data->spawnedStarGoals.begin(), data->spawnedStarGoals.end()};
    purchasedAlarmIds = {data->purchasedAlarmIds.begin(), data->purchasedAlarmIds.end()};
    totalSleepReduction = data->totalSleepReduction;
}

void Manager::OnSave(const Shared<SaveData_PlayerData>& data) {
    data->spawnedStarGoals = SpawnedStarGoals();
    data->purchasedAlarmIds = PurchasedAlarmIds();
    data->totalSleepReduction = totalSleepReduction;
}

// The clocks' fields of the player's record, first of the features that keep fields there.
[[maybe_unused]] static const bool kPlayerDataRow = player_data_rows::Add(
    {.place = 1, .save = &Manager::OnSave, .load = [](const Shared<SaveData_PlayerData>& data, int) {
         Manager::OnLoad(data);
     }});

// The bonuses merged shorten the creatures' sleep in their homes.
[[maybe_unused]] static const bool kSleepReduction =
    sleep_reductions::Add({.place = 1, .percent = &Manager::TotalSleepReduction});

// Entering the home uses up the goals passed long ago, first of all that the entry starts.
[[maybe_unused]] static const bool kHomeEntry = home_entry_rows::Add(
    {.stage = home_entry_rows::Stage::Entered, .place = 1, .enter = [](bool) { return Manager::OnEnterHome(); }});
