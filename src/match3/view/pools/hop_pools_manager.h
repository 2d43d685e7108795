#pragma once

#include "match3/view/pools/game_object_pool_manager.h"

namespace match3 {

struct LevelConfig;

// A pool manager that sizes the pools of a level by what lies on its board.
class HopPoolsManager : public GameObjectPoolManager {
public:
    // The pools of a group with this count are filled as configured.
    static constexpr int kAsConfigured = -1;

    // How many objects of each group the level's first board needs.
    static std::map<PoolGroup, int> CountNeeds(const LevelConfig& level);

private:
    bool ForceRefreshReloadCurScene() const override;
    void DynamicConfigPool() override;

    Task<> DynamicConfigLevelPool();
    // The level that is about to be played; empty when it cannot be had.
    static Task<Shared<LevelConfig>> InitCurLevelData();
};

} // namespace match3
