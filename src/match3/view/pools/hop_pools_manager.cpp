/*
 * Works out how many objects each pool of a level should hold by counting what lies on the level's
 * first board. DynamicConfigPool first gives each entry of the current place a provisional count,
 * then for a level starts a task that loads the level data, runs CountNeeds and writes the results
 * over the provisional ones. The base class's current place and its config list are the shared
 * state, so the task checks the place again once loading is over.
 */
#include "match3/view/pools/hop_pools_manager.h"

#include "match3/engine/game_manager.h"
#include "match3/level/level_config.h"
#include "match3/level/level_robot.h"
#include "match3/model/config/game_config.h"
#include "match3/model/config/seed_config.h"

namespace match3 {
namespace {

using Counts = std::map<PoolGroup, int>;

const std::map<ElementType, PoolGroup> kCountedElements = {
    {ElementType::CupCake, PoolGroup::Cake},
    {ElementType::Waffle, PoolGroup::Book},
    {ElementType::CottonCandy, PoolGroup::CottonCandy},
    {ElementType::AntiqueBox, PoolGroup::AntiqueBox},
    {ElementType::Stone, PoolGroup::Stone},
    {ElementType::ColorCopier, PoolGroup::ColorCopier},
    {ElementType::MiceBox, PoolGroup::MiceBox},
    {ElementType::Table, PoolGroup::Table},
    {ElementType::Lamp, PoolGroup::Lamp},
    {ElementType::CuckooClock, PoolGroup::CuckooClock},
    {ElementType::Statue, PoolGroup::Statue},
    {ElementType::FireWork, PoolGroup::FireWork},
};

// Doors, train carriages and telephones are assigned the marker rather than counted. Incrementing
// kAsConfigured, which is -1, would give 0 and leave the group with nothing to fill.
void CountElement(const ElementConfig& element, Counts& counts) {
    if (kCountedElements.contains(element.type))
        ++counts[kCountedElements.at(element.type)];
    else if (element.type == ElementType::Jelly && element.color == ElementColor::MagicMirror)
        ++counts[PoolGroup::MagicMirror];
    else if (element.type == ElementType::Door || element.type == ElementType::TrainCarriage)
        counts[PoolGroup::Door] = HopPoolsManager::kAsConfigured;
    else if (element.type == ElementType::Telephone)
        counts[PoolGroup::Telephone] = HopPoolsManager::kAsConfigured;
}

// The parts of a cell are tested independently, so one cell can raise several groups: an ice layer
// over a stone adds 1 to Ice and 1 to Stone.
void CountCell(const CellConfig& cell, Counts& counts) {
    if (cell.addition && cell.addition->type == AdditionType::IceLayer)
        ++counts[PoolGroup::Ice];
    if (cell.addition && cell.addition->type == AdditionType::Tiles)
        ++counts[PoolGroup::Tile];
    if (cell.obstacle && cell.obstacle->type == ObstacleType::Pretzel)
        ++counts[PoolGroup::Pretzel];
    if (cell.element)
        CountElement(*cell.element, counts);
}

} // namespace

REGISTER_COMPONENT(HopPoolsManager);

// The level's seeds must be loaded and hold at least one grid, which InitCurLevelData sees to only
// as far as the loading.
Counts HopPoolsManager::CountNeeds(const LevelConfig& level) {
    Counts counts{{PoolGroup::Default, kAsConfigured}};
    const GridConfig& board = level.seeds->at(0).grids.at(0);
    for (const auto& row : board.cells) {
        for (const std::optional<CellConfig>& cell : row) {
            if (cell)
                CountCell(*cell, counts);
        }
    }
    // The comparison adds 1 or 0, so three collections of which two are ToyUnicorn give 2.
    for (const CollectionConfig& collection : board.collections)
        counts[PoolGroup::Invelop] += collection.type == CollectionType::ToyUnicorn;
    for (const TargetConfig& goal : level.targets) {
        if (goal.type == ItemType::Addition && goal.subType == ToInt(AdditionType::RedCarpet))
            counts[PoolGroup::RedCarpet] = kAsConfigured;
        if (goal.type == ItemType::Element && goal.subType == ToInt(ElementType::MarkedJelly))
            counts[PoolGroup::MarkedJelly] = kAsConfigured;
    }
    return counts;
}

// The order matters: Instance is dereferenced only once a simulation is known to run.
bool HopPoolsManager::ForceRefreshReloadCurScene() const {
    return LevelRobot::IsSimulating() && LevelRobot::Instance->simNextLevel;
}

// A level's entries start at 0 because their real counts come from a task that is not awaited here
// and may finish after this method has returned.
void HopPoolsManager::DynamicConfigPool() {
    for (PoolObjConfig& config : GetConfig(m_curPlace))
        config.countReal = m_curPlace == PoolPlace::Level ? 0 : config.countConfig;
    if (m_curPlace == PoolPlace::Level)
        DynamicConfigLevelPool();
}

Task<> HopPoolsManager::DynamicConfigLevelPool() {
    const Shared<LevelConfig> level = co_await InitCurLevelData();
    // The place may have changed during the wait; writing level counts then would overwrite those
    // of another place.
    if (!level || m_curPlace != PoolPlace::Level)
        co_return;
    Counts counts = CountNeeds(*level);
    // The grouped pointers are taken after the wait and used without another one, so the list
    // cannot grow under them. A group that was not counted reads as 0, and each entry of a group
    // gets the full count: 7 stones set 7 on every Stone entry.
    for (const auto& [group, configs] : GroupedPool()) {
        for (PoolObjConfig* config : configs)
            config->countReal = counts[group] == kAsConfigured ? config->countConfig : counts[group];
    }
}

Task<Shared<LevelConfig>> HopPoolsManager::InitCurLevelData() {
    const int id = GameManager::GetInstance()->CurrLevel();
    const Shared<LevelConfig> level = GameConfig::GetInstance()->GetLevel(id);
    if (level && co_await GameConfig::LoadSeeds(level, id))
        co_return level;
    co_return nullptr;
}

} // namespace match3
