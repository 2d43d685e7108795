/*
 * Runs no schedule: each body passes a label to engine::Pending and does nothing else, except that
 * Instance and GetSaveDataObject then return an empty reference and an empty record.
 */
#include "garden/creatures/enemy_director.h"

#include "engine/core/pending.h"

void EnemyScenarioDefinition::LoadEnemyScenarioDefs() {
    engine::Pending("garden: creatures");
}

Ref<EnemyDirector> EnemyDirector::Instance() {
    engine::Pending("garden: creatures");
    return {};
}

void EnemyDirector::ForceAnEnemy() {
    engine::Pending("garden: creatures");
}

Shared<SaveData_EnemyDirector> EnemyDirector::GetSaveDataObject() const {
    engine::Pending("garden: creatures");
    return {};
}

void EnemyDirector::InitFromSaveData(const Shared<SaveData_EnemyDirector>&) {
    engine::Pending("garden: creatures");
}
