/*
 * Keeps the group of fog over each cell of a board, makes the tiles and signs that show it, and
 * produces the record that is saved. The constructor fills m_fogMapDict from the map or from the
 * save, and LayGrid mirrors it in m_grid for quick lookups; from then on Set changes both together
 * and drops the cached record. Tiles come next: each joins the area of its group in FogAreas, and
 * the first tile of a group creates that area. FinishArea and FinishInitialization belong after
 * the tiles, since they work on areas that the tiles brought into being.
 */
#include "garden/board/fog/fog_map.h"

#include "data/definitions/match_object_definition.h"
#include "fx/components/component_base_anim_tween.h"
#include "game/consts.h"
#include "game/game.h"
#include "game/levels/event_map.h"
#include "game/levels/level.h"
#include "game/maps/map_data.h"
#include "garden/board/cell.h"
#include "garden/board/fog/component_fog_area.h"
#include "garden/objects/drawn_object.h"
#include "progress/goals/game_action_type_id.h"
#include "progress/goals/goal.h"
#include "services/save/level_records.h"

#include <algorithm>
#include <set>

namespace {

constexpr size_t kMostPowerSignsShown = 6;
constexpr float kHomeSignDepthPush = 6;

// SeasonIsland fog does cover cells, and FoggedAt says so, but it gets no tile and no area here
// and does not count as a lifted group.
bool IsLiftable(FogGroupID group) {
    return group != FogGroupID::NONE && group != FogGroupID::SeasonIsland;
}

} // namespace

FogMap::FogMap(const Ref<Board>& board) : m_board(board), m_levelOwner(board->m_ownerLevel) {
    if (!Board::LoadedFromSave()) {
        // A cell whose map tile is null still gets an entry, as NONE. Set works only on cells that
        // have an entry, so this decides which cells can change later.
        for (const auto& [index, tile] : board->m_mapData->FogDict)
            m_fogMapDict.Set(index, GroupInMap(index));
        LayGrid();
        return;
    }
    Init_FromSavedFogMapData(SaveData_Level::CurrentLoadedData->m_boardData->m_fogMapData);
}

void FogMap::Init_FromSavedFogMapData(const Shared<SaveData_FogMap>& saveData) {
    m_fogMapDict = saveData->m_fogGroupIDMapDict;
    // The grid must exist before the two checks below, because they call Set, which writes into
    // it. Removal comes before adding, so a group that loses its last cell to the removal no
    // longer counts as present.
    LayGrid();
    VerifyLoadedFogMapData_RemoveOutdatedFog();
    VerifyLoadedFogMapData_AddNewFog();
}

void FogMap::LayGrid() {
    // An empty dictionary has no first entry to start the box from. With width and height at 0,
    // GetFogGroupId answers NONE for every cell.
    if (m_fogMapDict.IsEmpty()) {
        m_grid.clear();
        m_gridWidth = m_gridHeight = 0;
        return;
    }
    Vector2Int low = m_fogMapDict.begin()->first;
    Vector2Int high = low;
    for (const auto& [index, group] : m_fogMapDict) {
        low = {std::min(low.x, index.x), std::min(low.y, index.y)};
        high = {std::max(high.x, index.x), std::max(high.y, index.y)};
    }
    // GetFogGroupId subtracts these as unsigned numbers. A cell left of or below the box wraps to
    // a huge value, so one comparison per axis rejects both sides.
    m_gridLeft = low.x;
    m_gridBottom = low.y;
    // Both edges belong to the box, hence the 1. Entries from x -2 to 3 and y 1 to 4 give a width
    // of 6 and a height of 4; cell (0, 3) is then column 2, row 2, at slot 2 * 4 + 2 = 10.
    m_gridWidth = unsigned(high.x - low.x + 1);
    m_gridHeight = unsigned(high.y - low.y + 1);
    m_grid.assign(std::size_t(m_gridWidth) * m_gridHeight, FogGroupID::NONE);
    for (const auto& [index, group] : m_fogMapDict)
        m_grid[unsigned(index.x - m_gridLeft) * m_gridHeight + unsigned(index.y - m_gridBottom)] = group;
}

// Reads what the map lays down, whatever the player has lifted since. GetFogGroupId gives the
// present state.
FogGroupID FogMap::GroupInMap(Vector2Int index) const {
    const Shared<TiledTile> tile = m_board->m_mapData->FogDict.Get(index);
    return tile ? tile->FogGroup : FogGroupID::NONE;
}

void FogMap::VerifyLoadedFogMapData_RemoveOutdatedFog() {
    for (const Vector2Int& index : m_board->Indexes()) {
        // Cells without an entry need no test here, since Set ignores them.
        if (GroupInMap(index) == FogGroupID::NONE)
            Set(index.x, index.y, FogGroupID::NONE);
    }
}

// A group that the player has lifted is never laid again.
void FogMap::VerifyLoadedFogMapData_AddNewFog() {
    // Taken before the loop, so the fog laid below cannot make a group count as present. NONE may
    // be among the values, but the loop rules it out separately.
    const std::vector<FogGroupID> groups = m_fogMapDict.Values();
    const std::set<FogGroupID> present(groups.begin(), groups.end());
    for (const Vector2Int& index : m_board->Indexes()) {
        if (m_board->HadSaveDataWithLastLoad(index) || m_board->m_mapData->GroundDict.Get(index))
            continue;
        // If the map gives a cell to B while the save has it as NONE, the cell is fogged again
        // only when some other entry still holds B.
        if (const FogGroupID group = GroupInMap(index); group != FogGroupID::NONE && present.contains(group))
            Set(index.x, index.y, group);
    }
}

void FogMap::Set(int x, int y, FogGroupID group) {
    // Does nothing for a cell without an entry or for the group it already has, so the cached
    // record survives a call that changes nothing.
    if (FogGroupID* entry = m_fogMapDict.Find({x, y}); entry && *entry != group) {
        *entry = group;
        // Written without a range check: the box was measured over these same entries. An entry
        // added past Set would need LayGrid again.
        m_grid[unsigned(x - m_gridLeft) * m_gridHeight + unsigned(y - m_gridBottom)] = group;
        // Only lets go of the old record, which a save may still hold; GetSaveDataObject then
        // makes a new one.
        m_savedRecord = nullptr;
        Cell::NoteSavedChange();
    }
}

// A group counts once none of its cells is left. If the map has A, B and C and the entries hold
// only B and NONE, the result is 2.
int FogMap::CountLiftedGroups() const {
    std::set<FogGroupID> lifted;
    for (const auto& [index, tile] : m_board->m_mapData->FogDict) {
        if (tile && IsLiftable(tile->FogGroup))
            lifted.insert(tile->FogGroup);
    }
    for (const auto& [index, group] : m_fogMapDict)
        lifted.erase(group);
    return static_cast<int>(lifted.size());
}

std::vector<Vector2Int> FogMap::TileIndexes() const {
    std::vector<Vector2Int> indexes;
    // Goes by the ground and not by the fog, so a fogged cell without a ground tile gets no fog
    // tile.
    for (const auto& [index, tile] : m_board->m_mapData->GroundDict) {
        if (tile && IsLiftable(GetFogGroupId(index.x, index.y)))
            indexes.push_back(index);
    }
    return indexes;
}

void FogMap::FinishArea(Component_FogArea& area) {
    area.LockInFinalPosition();
    area.FindNeighborFogAreas();
}

void FogMap::FinishInitialization() {
    // An event map's goal is created before the loop, so it is there when the areas check whether
    // they were bought.
    if (EventMap& map = EventMap::Current(); map.IsPlayingOn(m_levelOwner->ID))
        map.CreateFogAreaGoal(*this);
    // A lifted area takes itself out of FogAreas, so the loop runs over the values and not over
    // the dictionary itself.
    for (const Ref<Component_FogArea>& area : FogAreas.Values()) {
        if (area)
            area->LiftIfBought();
    }
}

void FogMap::CreateFogObjectAtIndex(Vector2Int index, bool animate, const TiledReplacements& tiledReplace) {
    const FogGroupID group = GetFogGroupId(index.x, index.y);
    if (!IsLiftable(group))
        return;
    const std::string name = GetFogPrefabName(GetFogGoalId(group));
    // The name serves as its own fallback: without a replacement, the usual prefab is made.
    const Ref<DrawnObject> tile = DrawnObject::CreateWithPreloadObject(tiledReplace.Get(name, name));
    if (!tile)
        return;
    tile->Definition->IsFog = true;
    // Fog is laid with the map, and nothing that the player made.
    tile->CreatedDuringFreshMapLoad = true;
    tile->SetRootPosition(Board::CellCenter(index));
    if (const auto idle = animate ? tile->GetComponentInChildren<Component_BaseAnimTween>() : nullptr)
        idle->SetEnabled(true);
    AddToFogAreas(tile, group);
}

void FogMap::AddToFogAreas(const Ref<DrawnObject>& tile, FogGroupID group) {
    if (!FogAreas[group]) {
        const EventMap& map = EventMap::Current();
        const bool isEventMap = map.IsPlayingOn(m_levelOwner->ID);
        const Ref<DrawnObject> sign = DrawnObject::Create(isEventMap ? map.FogAreaSign() : "FloatingTextPro_Fog_Goal");
        const auto area = sign ? sign->GetComponent<Component_FogArea>() : nullptr;
        // The tile then stays on the board without an area. The next tile of the group finds no
        // area either and tries to make the sign again.
        if (!area)
            return;
        sign->CreatedDuringFreshMapLoad = true;
        if (!isEventMap)
            sign->Object()->SetLocalPosition(sign->Object()->LocalPosition() + Vector3(0, 0, kHomeSignDepthPush));
        area->Init(group, m_levelOwner);
        FogAreas.Set(group, area);
    }
    FogAreas[group]->Add(tile);
}

// The highest creature power that a sign may ask for and still be shown.
int FogMap::GetShowMaxPower() const {
    int showMaxPower = std::numeric_limits<int>::max();
    std::vector<int> thresholds;
    for (const auto& [group, area] : FogAreas) {
        const auto& goal = area->m_fogGoal;
        if (!goal || goal->GoalType != GameActionTypeID::DragonPower || goal->TimesToComplete >= showMaxPower)
            continue;
        if (thresholds.size() < kMostPowerSignsShown)
            thresholds.push_back(goal->TimesToComplete);
        else
            *std::ranges::max_element(thresholds) = goal->TimesToComplete;
        showMaxPower = std::ranges::max(thresholds);
    }
    // Still the largest int when no area asks for DragonPower, so any figure is within it.
    return showMaxPower;
}

void FogMap::SetVisibilityOfFogUI() {
    const int showMaxPower = GetShowMaxPower();
    for (const Ref<Component_FogArea>& area : FogAreas.Values())
        SetVisibilityOfFogUI(*area, showMaxPower);
}

void FogMap::SetVisibilityOfFogUI(Component_FogArea& area, int showMaxPower) const {
    // Outside a home area the power figure is not used.
    if (Game::InAHomeArea())
        area.SetVisibilityBasedOnMaxPower(showMaxPower);
    else
        area.SetVisibilityBasedOnNeighbors();
}

// Returns the first match in the order of FogAreas, or null when no area has such a goal, which
// includes one that was lifted and removed.
Ref<Component_FogArea> FogMap::FirstAreaWithGoal(GameActionTypeID goalType) const {
    for (const auto& [group, area] : FogAreas) {
        if (area->m_fogGoal && area->m_fogGoal->GoalType == goalType)
            return area;
    }
    return nullptr;
}

Ref<Component_FogArea> FogMap::GetPremiumFogArea() const {
    return FirstAreaWithGoal(GameActionTypeID::PremiumLand);
}

Ref<Component_FogArea> FogMap::GetPremiumFogArea2() const {
    return FirstAreaWithGoal(GameActionTypeID::PremiumLand2);
}

Ref<Component_FogArea> FogMap::GetPremiumFogArea3() const {
    return FirstAreaWithGoal(GameActionTypeID::PremiumLand3);
}

Ref<Component_FogArea> FogMap::GetPremiumFogArea4() const {
    return FirstAreaWithGoal(GameActionTypeID::PremiumLand4);
}

Ref<Component_FogArea> FogMap::GetPremiumFogArea5() const {
    return FirstAreaWithGoal(GameActionTypeID::PremiumLand5);
}

GameActionTypeID FogMap::GetFogGoalId(FogGroupID group) const {
    if (group == FogGroupID::SeasonIsland)
        return GameActionTypeID::SeasonIsland;
    const Shared<Goal> goal = m_levelOwner->FogGoals()[group];
    // A group without a goal yields None, for which GetFogPrefabName falls through to
    // "Fog_Purple".
    return goal ? goal->GoalType : GameActionTypeID::None;
}

std::string FogMap::GetFogPrefabName(GameActionTypeID goalType) {
    switch (goalType) {
    case GameActionTypeID::PremiumLand:
    case GameActionTypeID::PremiumLand2:
    case GameActionTypeID::PremiumLand3:
    case GameActionTypeID::PremiumLand4:
    case GameActionTypeID::PremiumLand5:
    case GameActionTypeID::SeasonIsland: return "Fog_Gold";
    case GameActionTypeID::CloudDungeon: return "Fog_Cloud_Dungeon";
    case GameActionTypeID::PinkCloudDungeon: return "Element_CDCloud_Activity";
    default: return "Fog_Purple";
    }
}

Shared<SaveData_FogMap> FogMap::GetSaveDataObject() const {
    if (m_savedRecord)
        return m_savedRecord;
    // The member and the local share one new record, filled before anyone else receives it. The
    // versions come from Consts, not from the save that was loaded.
    const auto record = m_savedRecord = MakeShared<SaveData_FogMap>();
    record->mapversion = Consts::HomeMapCurrentVersion;
    record->m_fogGroupIDMapDict = m_fogMapDict;
    record->fogMapVerson = Consts::HomeFogMapCurrentVersion;
    return record;
}
