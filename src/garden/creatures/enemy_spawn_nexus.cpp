/*
 * Waits out a delay and then lets one named enemy out at its own position. Pictures are requested
 * as soon as a name is known, ahead of the release. The name and the spawned flag are saved, so a
 * nexus that has done its work does not repeat it after loading.
 */
#include "garden/creatures/enemy_spawn_nexus.h"

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/projectile_definition.h"
#include "game/game.h"
#include "garden/creatures/enemy.h"
#include "garden/objects/object_anim.h"
#include "services/save/object_part_records.h"
#include "settings/audio/audio_manager.h"
#include "ui/framework/pictures_ahead.h"

#include <utility>

REGISTER_COMPONENT(EnemySpawnNexus);

Shared<SaveData_EnemyNexus> EnemySpawnNexus::GetSaveDataObject() const {
    const auto record = MakeShared<SaveData_EnemyNexus>();
    record->m_enemyPrefabName = m_enemyPrefabName;
    record->m_spawned = m_spawned;
    return record;
}

void EnemySpawnNexus::InitFromSaveData(const Shared<SaveData_EnemyNexus>& data) {
    // The record must not be null. The delay is not part of it, so a nexus that has yet to spawn
    // waits afresh.
    m_enemyPrefabName = data->m_enemyPrefabName;
    m_spawned = data->m_spawned;
}

void EnemySpawnNexus::Update() {
    // Stands before the pause check, so reading can start during a pause. The flag is swapped
    // last, so it is not used up while the name is still empty.
    if (!m_spawned && !m_enemyPrefabName.empty() && !std::exchange(m_isEnemyReadAhead, true))
        ReadEnemyAhead();
    // The delay is tested last and therefore runs only while a named enemy is pending and the game
    // is not paused.
    if (m_spawned || m_enemyPrefabName.empty() || Game::IsSimulationPaused() ||
        !m_spawnDelay.IsUpdateDone(Time::Delta()))
        return;
    m_spawned = true;
    ReleaseEnemy();
}

// While the ground stirs, the pictures of the enemy that comes out of it and of the shot that it makes ready as it
// comes, which the frame that let it out read, and the next the shot's.
void EnemySpawnNexus::ReadEnemyAhead() const {
    pictures_ahead::ReadNamedBy(m_enemyPrefabName);
    Shared<MatchObjectDefinition> definition;
    // An enemy without a definition or a basic attack has no shot to read.
    if (MatchObjectDefinition::TryGetValue(m_enemyPrefabName, definition) && definition &&
        definition->ProjectileDef_BasicAttack)
        pictures_ahead::ReadNamedBy(definition->ProjectileDef_BasicAttack->PrefabName);
}

void EnemySpawnNexus::ReleaseEnemy() {
    constexpr float kChanceOfLaugh = 0.25f;
    const Vector3 place = GetComponent<DrawnObject>()->RootPosition();
    // The name must be that of an enemy, since the result is used as one straight away.
    const Ref<Enemy> enemy = DrawnObject::Create(m_enemyPrefabName)->AsEnemy();
    enemy->SetRootPosition(place.x, place.y, place.z);
    enemy->SpawnInit();

    AudioManager& audio = *AudioManager::Instance();
    audio.PlayAt_ItemLevelBased(AudioManager::SFX_Bundle_EnemyAppear, BundlePlayTypeID::BasedOnItemLevel, Object(),
                                enemy->Definition->ItemLevel);
    if (Globals::Chance(kChanceOfLaugh))
        audio.PlayAt(AudioManager::SFX_Bundle_EnemyLaugh, BundlePlayTypeID::Random, Object());
    ObjectAnim::PlayNewEnemyAppear(enemy);
}
