/*
 * Clears no list and finds no enemy; both bodies only call engine::Pending.
 */
#include "garden/creatures/enemy.h"

#include "engine/core/pending.h"

void Enemy::Enemy_SceneChangeCleanup() {
    engine::Pending("garden: creatures");
}

Ref<Enemy> Enemy::GetEnemyWithLeastLife() {
    engine::Pending("garden: creatures");
    return {};
}
