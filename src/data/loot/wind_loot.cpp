/*
 * Runs the waves in which a level's wind brings loot, counting items down with one timer between
 * items and another between waves. Each update moves only the timer whose turn it is. A spawn
 * takes one from the count, and the last one starts the pause. InitForNewLevel must run before the
 * first update, because the constructor only reads the table and the ranges.
 */
#include "data/loot/wind_loot.h"

#include "core/formats/excel_cell.h"
#include "core/globals/globals.h"
#include "data/loot/loot_table.h"
#include "economy/ads/fly_ad_system.h"
#include "fx/components/component_wind_carried.h"
#include "game/game.h"
#include "game/levels/level_data.h"
#include "garden/creatures/monster.h"
#include "garden/objects/drawn_object.h"
#include "platform/time/timer_system.h"
#include "progress/goals/goal.h"

namespace {

// Asking also uses up the turn: a true answer stamps the time at once, before any item is made.
// Call it only when the item will really be asked for.
bool TakeAdvertTurn() {
    FlyADSystem& adverts = FlyADSystem::Instance();
    if (!adverts.CanShowFlyADNow())
        return false;
    adverts.lastFlyDateTime = TimerSystem::ServerUtcNow();
    return true;
}

} // namespace

WindLoot::WindLoot(const ExcelRow& row)
    : m_loot(Globals::TryGetLoot(row["Wind Loot"].String())),
      m_speed_Range(row["Wind Loot Speed Range"].RangeF()),
      m_secondDelayBetweenSpawns_Range(row["Wind Loot Spawn Delay Range Seconds"].RangeF()),
      m_countPerWave_Range(row["Wind Loot Count per Wave Range"].RangeI()),
      m_secondDelayBetweenWaves_Range(row["Wind Loot Wave Delay Range Seconds"].RangeF()) {}

void WindLoot::InitForNewLevel() {
    ResetSpawnCountForNewWave();
    m_spawnTimer = Timer(m_secondDelayBetweenSpawns_Range);
    m_waveTimer = Timer(m_secondDelayBetweenWaves_Range);
}

// A new player is spared the wind until the garden's third fog can be lifted.
bool WindLoot::IsCalm() {
    if (Game::IsSimulationPaused())
        return true;
    // Outside a home area there is no gate, so only a paused simulation holds the wind back.
    const Shared<Goal> gate = Game::InAHomeArea() ? Game::CurrentLevelData()->FogGoals[FogGroupID::C] : nullptr;
    return gate && !gate->m_completed;
}

void WindLoot::Update() {
    // Neither timer moves while this returns early, so a pause in the game does not shorten a
    // wait.
    if (IsCalm() || !m_advertItem.IsDone())
        return;
    if (!m_inWaveDelay) {
        if (m_spawnTimer.IsUpdateDone(Time::Delta()))
            SpawnAWindLootItem();
    } else if (m_waveTimer.IsUpdateDone(Time::Delta())) {
        m_inWaveDelay = false;
        ResetSpawnCountForNewWave();
    }
}

Task<> WindLoot::SpawnAWindLootItem() {
    if (m_loot && m_loot->Name() == flyADWindLoot) {
        // Setting the count to 1 makes the decrement end the wave, so this loot tries one item a
        // wave whatever the range says.
        m_spawnsLeftThisWave = 1;
        DecrementSpawnCount();
        if (TakeAdvertTurn())
            Blow(co_await m_loot->Drop());
        co_return;
    }

    if (m_spawnsLeftThisWave == 1) {
        // Kept in the member so that Update waits for it. The spawn timer is not reset until the
        // decrement below, and without the wait further items could start meanwhile.
        m_advertItem = CreateFlyADItem();
        co_await m_advertItem;
    }
    DecrementSpawnCount();
    if (m_loot)
        Blow(co_await m_loot->Drop());
}

Task<> WindLoot::CreateFlyADItem() {
    const bool isInGarden = Game::InAHomeArea() || Game::InAnEventArea() || Game::InAwayLevel();
    // The turn is taken last, so that a failed check of the place does not use it up.
    if (Game::GameState == GameStateID::InLevel && isInGarden && TakeAdvertTurn())
        Blow(co_await DrawnObject::CreateAsync(flyADWindLoot));
}

void WindLoot::Blow(const Ref<DrawnObject>& item) const {
    if (item)
        item->Object()->GetOrAddComponent<Component_WindCarried>()->Init(m_speed_Range.Random());
}

void WindLoot::DecrementSpawnCount() {
    // A count of 3 goes to 2 and 1, each resetting the spawn timer, then to 0, which starts the
    // pause. A count drawn as 0 goes to -1 and ends the wave too.
    if (--m_spawnsLeftThisWave > 0) {
        m_spawnTimer.Reset();
        return;
    }
    m_inWaveDelay = true;
    m_waveTimer.Reset();
    // Comes after the reset because it sets the same timer, and would otherwise be overwritten.
    CheckForCampSnoozeTime();
}

void WindLoot::CheckForCampSnoozeTime() {
    if (Game::InAHomeArea() && Monster::AllMonstersAlseep())
        m_waveTimer.Set(s_campAllAsleepWaveTimerRange.Random());
}

void WindLoot::AllCampMonstersAsleep() {
    const float pause = s_campAllAsleepWaveTimerRange.Random();
    // Only ever shortens. With 200 seconds left a draw of 40 cuts the pause to 40, while with 30
    // left it changes nothing.
    if (m_inWaveDelay && pause < m_waveTimer.TimeLeft())
        m_waveTimer.TimeTravelTo(pause);
}
