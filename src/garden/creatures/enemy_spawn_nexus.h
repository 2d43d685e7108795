#pragma once

#include "core/time/timer.h"
#include "engine/prelude.h"

class SaveData_EnemyNexus;

// The stir in the ground out of which one enemy comes after a moment. Its object goes when its own lifetime ends.
class EnemySpawnNexus : public Component {
public:
    void InitRodevorType_NoPositionChange(const std::string& enemyPrefabToSpawn) {
        m_enemyPrefabName = enemyPrefabToSpawn;
    }

    Shared<SaveData_EnemyNexus> GetSaveDataObject() const;
    void InitFromSaveData(const Shared<SaveData_EnemyNexus>& data);

private:
    void OnCreated() override { m_spawnDelay.Set(RangeF(2, 4)); }
    void Update() override;
    void ReadEnemyAhead() const;
    void ReleaseEnemy();

    std::string m_enemyPrefabName;
    Timer m_spawnDelay;
    bool m_spawned = false;
    bool m_isEnemyReadAhead = false;
};
