#pragma once

#include "engine/prelude.h"
#include "garden/creatures/being.h"

// A hostile creature.
class Enemy : public Being {
public:
    static void Enemy_SceneChangeCleanup();

    static inline std::vector<Ref<Enemy>> Enemies;

    static Ref<Enemy> GetEnemyWithLeastLife();
};
