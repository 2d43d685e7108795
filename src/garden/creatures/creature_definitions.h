#pragma once

// The table of friendly creatures.
class MonsterDefinition {
public:
    static void LoadMonsterDefs();
};

// The table of hostile creatures.
class EnemyDefinition {
public:
    static void LoadEnemyDefs();
};
