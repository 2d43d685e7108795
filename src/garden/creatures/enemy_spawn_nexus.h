#pragma once

#include "engine/prelude.h"

class SaveData_EnemyNexus;

// An object out of which one enemy comes.
class EnemySpawnNexus : public Component {
public:
    Shared<SaveData_EnemyNexus> GetSaveDataObject() const;
    void InitFromSaveData(const Shared<SaveData_EnemyNexus>& data);

    void InitRodevorType_NoPositionChange(const std::string& enemyPrefabToSpawn);
};
