/*
 * Loads no definitions: both loaders only hand a label to engine::Pending.
 */
#include "garden/creatures/creature_definitions.h"

#include "engine/core/pending.h"

void MonsterDefinition::LoadMonsterDefs() {
    engine::Pending("garden: creatures");
}

void EnemyDefinition::LoadEnemyDefs() {
    engine::Pending("garden: creatures");
}
