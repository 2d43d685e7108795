#pragma once

#include "core/containers/uber_dictionary.h"
#include "engine/prelude.h"

class SaveData_EnemyDirector;

// When and how many enemies come in a level.
class EnemyScenarioDefinition {
public:
    static void LoadEnemyScenarioDefs();

    static inline UberDictionary<std::string, Shared<EnemyScenarioDefinition>> Definitions{"EnemyScenarioDefinitions"};
};

// Sends the level's enemies.
class EnemyDirector : public Component {
public:
    static Ref<EnemyDirector> Instance();

    void ForceAnEnemy();
    Shared<SaveData_EnemyDirector> GetSaveDataObject() const;
    void InitFromSaveData(const Shared<SaveData_EnemyDirector>& data);
};
