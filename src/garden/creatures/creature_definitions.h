#pragma once

#include "data/definitions/match_object_definition.h"

// The table of friendly creatures.
class MonsterDefinition : public MatchObjectDefinition {
public:
    static void LoadMonsterDefs();
};

// The table of hostile creatures.
class EnemyDefinition : public MatchObjectDefinition {
public:
    static void LoadEnemyDefs();
};
