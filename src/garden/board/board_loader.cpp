/*
 * Builds a playable board from a level's map and its save, either whole and spread over frames or
 * one cell at a time. Board::LoadNewBoard makes a BoardLoader and awaits LoadBoard, whose steps
 * write straight into the board's grid, cell lists, fog and bounds, and pay a frame budget as they
 * go. In that full build the save marks the cells it covers, and the map's death and entity layers
 * fill only the others. Calls during gameplay take the same route per tile with an unbounded
 * budget. A saved object or creature that fails to load, or a failed build, forbids the upload to
 * the cloud.
 */
#include "core/globals/globals.h"
#include "core/pools/u_pool_cache.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/prefab_names.h"
#include "engine/async/frame_budget.h"
#include "game/game.h"
#include "game/levels/event_map.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/maps/map_data.h"
#include "game/scenes/game_loader.h"
#include "garden/board/board.h"
#include "garden/board/camera_manager.h"
#include "garden/board/cell.h"
#include "garden/board/component_filled_with_death.h"
#include "garden/board/fog/cloud_dungeon.h"
#include "garden/board/fog/component_fog_area.h"
#include "garden/board/fog/fog_map.h"
#include "garden/board/meta_cell.h"
#include "garden/creatures/owned_monster_manager.h"
#include "garden/objects/drawn_object.h"
#include "garden/objects/object_anim.h"
#include "platform/firebase/firebase_system.h"
#include "services/save/drawn_object_record.h"
#include "services/save/level_records.h"
#include "services/save/object_part_records.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/hud/app_resource_constant.h"

#include <algorithm>
#include <array>
#include <set>

namespace {

// What each step of a build spends of its frame's budget, in units of about what a tile of fog costs to make. A
// tile of land costs less, but is counted as one.
constexpr int kTileCost = 1;
constexpr int kObjectCost = 2;
// A creature, whose rig and parts make it the costliest: some fifteen units where its kind is made the first time.
constexpr int kCreatureCost = 12;
// Working out what a template's copies may show, the first time that it is asked.
constexpr int kPicturesNamedCost = 7;
// Setting an area of fog in place, and choosing whether it shows its goal, cost a unit for this many of its tiles.
constexpr int kFogTilesPerUnit = 4;

// The effects that the garden sets off at any moment, such as a merge's petals or a healed tile's: the frame that
// makes one shows it, so their pictures, a few small motes, are kept ready from the first garden on.
constexpr std::array kEffectsAtAnyMoment{
    "ParticleRoot_MatchLow",      "ParticleRoot_TileRestored",       "ParticleRoot_HarvestActivity",
    "ParticleRoot_BuildActivity", "ParticleRoot_LifeParticleHit",    "ParticleRoot_LifeParticleHitEnemy",
    "ParticleRoot_SpeedUp",       "ParticleRoot_ShopBuyImpact",      "ParticleRoot_LootOrbBurst",
    "ParticleRoot_SellOrTrash",   "ParticleRoot_ChestUnlock",        "ParticleRoot_OpenChest1",
    "ParticleRoot_OpenChest2",    "ParticleRoot_TileDeadened",       "ParticleRoot_NeighborHealPulse",
    "ParticleRoot_SpawnLife",     "ParticleRoot_UserDirectedAction", "ParticleSystem_HitElvesTree",
};

// An area costs one unit plus one for each full four tiles, by integer division: 3 tiles cost 1,
// and 10 tiles cost 1 + 10 / 4 = 3. The leading 1 keeps the smallest area from being free.
int CostOfArea(const Component_FogArea& area) {
    return 1 + engine::CountOf(area.Fog) / kFogTilesPerUnit;
}

// The depth of the board's boxes in z, half of it on each side of zero, so that depth does not
// decide whether something at an ordinary z lies within them.
constexpr float kBoundsDepth = 999999;
constexpr int kWideMargin = 3; // cells
// The home's lower right corner is open sky, so its wide box reaches only as far right as this row does.
constexpr int kHomeWideRow = 17;

// What is missing from the board now would be missing from the cloud after the next save.
void ForbidCloudUpload() {
    FirebaseSystem::Instance().SetForbidUploadCloudData(true);
}

} // namespace

// Lays a board's map and its saved state, layer by layer, or one cell of it as the fog lifts.
class BoardLoader : public engine::Tracked {
public:
    // A loader without a budget lays everything at once.
    explicit BoardLoader(Board& board)
        : BoardLoader(board, MakeShared<engine::FrameBudget>(engine::FrameBudget::kUnbounded)) {}
    // The board must already have its map data and owner level, since both are dereferenced here
    // and kept as references for the loader's whole life.
    BoardLoader(Board& board, Shared<engine::FrameBudget> budget)
        : m_board(board), m_map(*board.m_mapData), m_level(*board.m_ownerLevel), m_budget(std::move(budget)) {}

    // Each tile, area of fog and object spends its cost from the budget.
    Task<> LoadBoard();
    void LoadCellFromMapData(Vector2Int index, MapTileLayerID layerID);
    Shared<TiledTile> TileAt(Vector2Int index, MapTileLayerID layerID) const;

private:
    void InitCellArray();
    void SurveySavedCells();
    void LockInBounds();
    void PlaceCamera() const;
    void SetCameraPositionIfNecessary() const;
    void InitOutterRingDeadCells();
    // A share a frame: the first time, what a hundred templates name takes some fifteen million instructions.
    Task<> ReadPicturesAhead() const;
    Task<> LayFog();
    Task<> ShowFogGoals();

    // With the skip flag set, a cell that the save covers takes nothing from this layer of the
    // map, even if the save left it empty.
    Task<> LoadBoardLayerFromData(MapTileLayerID layerID, bool skipCellsAlreadyLoadedFromSave);
    bool Fog_ShouldLoadCell(MapTileLayerID layerID, Vector2Int index) const;
    void LoadTile(const Shared<TiledTile>& tile, Vector2Int index, MapTileLayerID layerID);
    void CreateCell(const TiledTile& tile, Vector2Int index);
    void LoadCellFromMapData_Death(const TiledTile& tile, Vector2Int index);
    void LoadCellFromMapData_Entities(const TiledTile& tile, Vector2Int index) const;
    void GatherEggDataFromMapEntitiesLayer();

    void LoadFromSave_DeathLayer() const;
    Task<> LoadSaveDrawnObjects();
    bool LoadFromSave_EntitiesLayer_SingleEntity(const Shared<SaveData_DrawnObject>& record) const;
    bool TryRestoreKeyhole(const SaveData_DrawnObject& record, const Shared<MatchObjectDefinition>& definition) const;
    Task<> LoadSaveMonsterObjects();

    Board& m_board;
    MapData& m_map;
    Level& m_level;
    Shared<engine::FrameBudget> m_budget;
    // Taken once, when the loader is made, so every step of a build that lasts many frames reads
    // the same save. It is null when nothing is loaded, and the map alone then supplies the board.
    const Shared<SaveData_Level> m_save = SaveData_Level::CurrentLoadedData;
    // Maps a template's name to the one that the current event shows instead. Lookups pass the
    // name itself as the fallback, so a name without a replacement stands as it is.
    TiledReplacements m_tiledReplace;
    // Set when the map's death layer holds a starting camera marker, which then takes precedence
    // over the level's own start position.
    bool m_cameraLocationFoundInMapFile = false;
};

// Fog comes before any layer, what was saved before the same layer of the map, and the links once every cell exists.
Task<> BoardLoader::LoadBoard() {
    InitCellArray();
    SurveySavedCells();
    // Replacements must be known before the pictures are named and before any fog tile or cell is
    // made, as all three look names up in them.
    if (const EventMap& map = EventMap::Current(); map.IsPlayingOn(m_level.ID))
        m_tiledReplace = map.TiledReplace();
    // The fog map has to exist before the pictures are read ahead: both that step and
    // Fog_ShouldLoadCell ask it which places are covered.
    m_board.m_fogMap = MakeShared<FogMap>(&m_board);
    co_await ReadPicturesAhead();
    co_await LayFog();

    // The ground is laid for saved cells too, because the save holds only a cell's state and the
    // cell itself is made from the map's tile.
    co_await LoadBoardLayerFromData(MapTileLayerID::Ground, false);
    LockInBounds();
    PlaceCamera();

    if (m_save)
        LoadFromSave_DeathLayer();
    // CreateCell listed unoccupied cells as empty before the saved state was read. A cell that has
    // since proved to be a locked keyhole must leave both lists, or it would still be counted as
    // free.
    const auto isLocked = [](const Ref<Cell>& cell) { return cell->IsLockedKeyhole(); };
    std::erase_if(m_board.EmptyCells, isLocked);
    std::erase_if(m_board.EmptyLivingCells, isLocked);
    co_await LoadBoardLayerFromData(MapTileLayerID::Death, true);

    GatherEggDataFromMapEntitiesLayer();
    if (m_save) {
        co_await LoadSaveDrawnObjects();
        co_await LoadSaveMonsterObjects();
    }
    co_await LoadBoardLayerFromData(MapTileLayerID::Entities, true);

    co_await ShowFogGoals();
    m_board.SetAllCellDirectionalLinks();
    InitOutterRingDeadCells();
    SetCameraPositionIfNecessary();
    // Counted last, once the death of both the save and the map is in place, so that it describes
    // the finished board and not a half-laid one.
    m_board.m_initialHealedCellCount = m_board.GetHealedCellCount();
}

// What the board will lay is known before the first of it is made: the pictures that its templates name are read on
// workers meanwhile, so that the frames that first show the board need not stop to read them. The templates are
// looked through, not built, so that nothing is made sooner than it would have been; so a won level's stand-ins, which
// are templates of their own, are left to be read as they show.
Task<> BoardLoader::ReadPicturesAhead() const {
    // A set, because a map repeats the same few templates over many tiles and each name need be
    // looked up only once.
    std::set<std::string, std::less<>> named;
    for (const MapTileLayerID layer : {MapTileLayerID::Ground, MapTileLayerID::Death, MapTileLayerID::Entities}) {
        for (const auto& [index, tile] : m_map.LayersDict(layer)) {
            if (tile && Fog_ShouldLoadCell(layer, index))
                named.insert(tile->PrefabName());
        }
    }
    if (m_save) {
        for (const Shared<SaveData_DrawnObject>& record : m_save->m_drawnObjectsData) {
            if (!record)
                continue;
            named.insert(record->m_prefabName);
            // An orb shows what it holds, a little of it inside it, and a glass case the object that it offers.
            if (record->HasLoot() &&
                (std::ranges::find(AppResourceConstant::AssetTemplate_LootOrbs, record->m_prefabName) !=
                     AppResourceConstant::AssetTemplate_LootOrbs.end() ||
                 record->m_prefabName.starts_with(PrefabNames::kPrefabName_ProgressionDupeCase))) {
                // A bundle carries loot in two forms, bare template names and whole saved objects,
                // and the pictures of both are wanted.
                const SaveData_LootBundle& loot = *record->m_customLootData;
                named.insert(loot.m_lootPrefabNames.begin(), loot.m_lootPrefabNames.end());
                for (const Shared<SaveData_DrawnObject>& held : loot.m_instanceLoot) {
                    if (held)
                        named.insert(held->m_prefabName);
                }
            }
        }
    }
    for (const auto& record : OwnedMonsterManager::GetMonstersWithCurrentLevel(m_level.ID)) {
        if (record)
            named.insert(record->m_prefabName);
    }
    // The fog, with its other looks, and the signs over its areas.
    const FogMap& fog = *m_board.m_fogMap;
    // Many tiles share a group, so the groups are gathered first and the goal of each is asked for
    // once.
    std::set<FogGroupID> groups;
    for (const Vector2Int& index : fog.TileIndexes())
        groups.insert(fog.GetFogGroupId(index.x, index.y));
    for (const FogGroupID group : groups) {
        const std::string name = FogMap::GetFogPrefabName(fog.GetFogGoalId(group));
        named.insert(m_tiledReplace.Get(name, name));
    }
    if (!groups.empty()) {
        const EventMap& map = EventMap::Current();
        named.insert(map.IsPlayingOn(m_level.ID) ? map.FogAreaSign() : "FloatingTextPro_Fog_Goal");
    }
    // A second set, since different names can lead to one definition's prefab. A name without a
    // definition, such as a plain tile's, passes through the event's replacements instead.
    std::set<std::string> addresses;
    for (const std::string& name : named) {
        const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(name);
        addresses.insert(definition ? definition->PrefabName : m_tiledReplace.Get(name, name));
    }
    for (const std::string& address : addresses) {
        // Only a call that returns true is charged, so templates that are already worked out do
        // not use up the frame.
        if (pictures_ahead::ReadNamedBy(address))
            co_await m_budget->Spend(kPicturesNamedCost);
    }
    for (const char* const effect : kEffectsAtAnyMoment) {
        if (pictures_ahead::KeepNamedBy(effect))
            co_await m_budget->Spend(kPicturesNamedCost);
    }
}

// Works in three passes: the tiles, then each area as a whole, then the fog map itself. An area
// can be finished only when its tiles are there, and its cost is reckoned from their number.
Task<> BoardLoader::LayFog() {
    FogMap& fog = *m_board.m_fogMap;
    for (const Vector2Int& index : fog.TileIndexes()) {
        co_await m_budget->Spend(kTileCost);
        fog.CreateTile(index, m_tiledReplace);
    }
    for (const Ref<Component_FogArea>& area : fog.FogAreas.Values()) {
        co_await m_budget->Spend(CostOfArea(*area));
        if (area)
            fog.FinishArea(*area);
    }
    fog.FinishInitialization();
}

Task<> BoardLoader::ShowFogGoals() {
    FogMap& fog = *m_board.m_fogMap;
    // Read once before the loop, so that all areas are measured against the same power even when
    // the loop waits over several frames.
    const int showMaxPower = fog.GetShowMaxPower();
    for (const Ref<Component_FogArea>& area : fog.FogAreas.Values()) {
        co_await m_budget->Spend(CostOfArea(*area));
        if (area)
            fog.SetVisibilityOfFogUI(*area, showMaxPower);
    }
}

// Gives every position of the map's rectangle a null slot, which CreateCell fills later. The total
// starts as the full rectangle and LoadTile takes one off for each null ground tile it is given: a
// map of 10 by 8 starts at 80, and five such tiles leave 75. This has to run first, as
// SurveySavedCells writes into the flags that are sized here.
void BoardLoader::InitCellArray() {
    const int count = m_map.m_widthInCells * m_map.m_heightInCells;
    m_board.m_cellGrid.assign(count, nullptr);
    m_board.m_hadSaveData.assign(count, false);
    m_board.m_totalCellCount = count;
    m_board.m_widthInCells = m_map.m_widthInCells;
    m_board.m_heightInCells = m_map.m_heightInCells;
    m_board.xCellOffset = m_map.xCellOffset;
    m_board.yCellOffset = m_map.yCellOffset;
}

// Marks the cells that the save covers before any layer is laid. Without these marks the map would
// put back death that the player has healed and objects that are long gone. Records outside the
// map's present bounds are ignored, as they have no slot to mark.
void BoardLoader::SurveySavedCells() {
    if (!m_save)
        return;
    for (const auto& record : m_save->m_boardData->m_cellsData) {
        if (m_board.InBounds(record->m_xIndex, record->m_yIndex, false))
            m_board.m_hadSaveData[m_board.SlotOf(record->m_xIndex, record->m_yIndex)] = true;
    }
}

void BoardLoader::LockInBounds() {
    const Vector2 low(m_board.xCellOffset, m_board.yCellOffset);
    const Vector2 high = low + Vector2(m_board.m_widthInCells, m_board.m_heightInCells);
    // The grid lies slanted in the world, so each side of the box comes from a different corner.
    // With an offset of 0, 0 and 40 by 30 cells, the left comes from (0, 30), the bottom from (0,
    // 0), the right from (40, 0) and the top from (40, 30).
    const auto boxAround = [](Vector2 from, Vector2 to, float rightmostRow) {
        const Vector3 min(Board::MapGridToWorld(from.x, to.y).x, Board::MapGridToWorld(from).y, -kBoundsDepth / 2);
        const Vector3 max(Board::MapGridToWorld(to.x, rightmostRow).x, Board::MapGridToWorld(to).y, kBoundsDepth / 2);
        return Bounds::FromMinMax(min, max);
    };
    m_board.m_bounds = boxAround(low, high, low.y);
    // In the same 40 by 30 example the wide box runs from (-3, -3) to (43, 33). Its right side is
    // taken at (43, -3) in an ordinary level, but at (43, 17) in a home area, which brings that
    // side further in.
    const float wideRow = low.y + (m_level.Data->IsAHomeArea ? kHomeWideRow : -kWideMargin);
    m_board.m_boundsWideForOffGridObjects = boxAround(low - Vector2(kWideMargin), high + Vector2(kWideMargin), wideRow);
}

// Needs the bounds from LockInBounds. The camera is confined to them only outside the home; there
// its own bounds are left as they were.
void BoardLoader::PlaceCamera() const {
    const Ref<CameraManager> camera = CameraManager::Instance();
    camera->PlaceAt(m_board.m_bounds.center);
    camera->isHomeArea = m_level.IsHomeLevel();
    if (!camera->isHomeArea)
        camera->bounds = m_board.m_bounds;
}

// Applies the level's opening view only when there is no save. It must follow the death layer,
// where a camera marker may be found. A marker overrides the start position but not the zoom,
// which is still set below.
void BoardLoader::SetCameraPositionIfNecessary() const {
    if (m_save)
        return;
    const LevelData& data = *m_level.Data;
    const Vector3 start = data.HasStartCameraVars ? data.StartCameraVars : m_board.m_bounds.center;
    if (!m_cameraLocationFoundInMapFile)
        CameraManager::Instance()->CenterAt(start.x, start.y);
    // Without start variables the z of the start is merely that of the bounds' center, so it must
    // not be used as a zoom.
    if (!data.HasStartCameraVars)
        return;

    // The z of the start variables is the zoom. On a 4x3 screen a positive override replaces it
    // outright; otherwise it is scaled by the multiplier, so a z of 10 and a multiplier of 1.2
    // would give 12.
    const float zoom4x3 =
        data.StartZoom4x3Override > 0 ? data.StartZoom4x3Override : start.z * LevelData::StartZoomMultiplierIf4x3;
    CameraManager::SetZoom(GameLoader::UseAspect4x3() ? zoom4x3 : start.z);
}

// Runs after both sources of death are laid, because the dead part of the ring is picked by each
// cell's state at this moment.
void BoardLoader::InitOutterRingDeadCells() {
    m_board.OutterRingCells = m_board.GetOutterCellRing();
    m_board.OutterRingDeadCells.clear();
    for (const Ref<Cell>& cell : m_board.OutterRingCells) {
        cell->IsOutterRingCell = true;
        if (cell->Dead())
            engine::AddUnique(m_board.OutterRingDeadCells, cell);
    }
}

Shared<TiledTile> BoardLoader::TileAt(Vector2Int index, MapTileLayerID layerID) const {
    return m_map.LayersDict(layerID).Get(index);
}

Task<> BoardLoader::LoadBoardLayerFromData(MapTileLayerID layerID, bool skipCellsAlreadyLoadedFromSave) {
    // The map's layers are not changed while the board is built, so the walk may wait between tiles.
    for (const auto& [index, tile] : m_map.LayersDict(layerID)) {
        // The check comes before the spending, so cells that are passed over cost nothing. Cells
        // still under fog are left out by the next check and are laid by
        // LoadCellDuringGameplay_Unfogged.
        if (skipCellsAlreadyLoadedFromSave && m_board.HadSaveDataWithLastLoad(index))
            continue;
        if (Fog_ShouldLoadCell(layerID, index)) {
            co_await m_budget->Spend(layerID == MapTileLayerID::Entities ? kObjectCost : kTileCost);
            LoadTile(tile, index, layerID);
        }
    }
}

// In the home everything waits for the fog to lift; elsewhere only the objects do.
bool BoardLoader::Fog_ShouldLoadCell(MapTileLayerID layerID, Vector2Int index) const {
    // For a fogged cell outside the home, ground and death answer true and entities false. In the
    // home all three answer false until the cell is clear.
    const bool isLand = layerID == MapTileLayerID::Ground || layerID == MapTileLayerID::Death;
    return layerID == MapTileLayerID::Fog || (isLand && !m_level.IsHomeLevel()) ||
           m_board.m_fogMap->IsClearAt(index.x, index.y);
}

// Lays one tile without regard to fog or save, which the caller must have considered. A position
// without a tile is dropped here, before LoadTile, so that a repeated call cannot lower the total
// cell count again.
void BoardLoader::LoadCellFromMapData(Vector2Int index, MapTileLayerID layerID) {
    if (const Shared<TiledTile> tile = TileAt(index, layerID))
        LoadTile(tile, index, layerID);
}

// A tile that fails costs only itself.
void BoardLoader::LoadTile(const Shared<TiledTile>& tile, Vector2Int index, MapTileLayerID layerID) {
    if (!tile) {
        m_board.m_totalCellCount -= layerID == MapTileLayerID::Ground ? 1 : 0;
        return;
    }
    engine::RunContained("loading a tile of the map", [&] {
        if (layerID == MapTileLayerID::Ground)
            CreateCell(*tile, index);
        else if (layerID == MapTileLayerID::Death)
            LoadCellFromMapData_Death(*tile, index);
        else if (layerID == MapTileLayerID::Entities)
            LoadCellFromMapData_Entities(*tile, index);
    });
}

// May run twice for one position. In a level whose land shows under the fog, the first call makes
// the cell and adds it to AllCells, then stops because it is fogged. The call after the fog lifts
// finds it in its slot and only enters it in the living and empty lists.
void BoardLoader::CreateCell(const TiledTile& tile, Vector2Int index) {
    if (!m_board.InBounds(index.x, index.y, false))
        return;
    // A reference to the slot itself, so assigning the popped cell also puts it on the grid. If
    // the pool has none to give, the slot stays null.
    Ref<Cell>& cell = m_board.m_cellGrid[m_board.SlotOf(index.x, index.y)];
    const bool isNew = !cell;
    if (isNew) {
        cell = UPoolCache::Instance().PopCell(m_tiledReplace.Get(tile.PrefabName(), tile.PrefabName()));
        if (!cell)
            return;
        cell->Initialize(&m_board, index.x, index.y);
        m_board.AllCells.push_back(cell);
    }
    if (cell->Fogged())
        return;

    // A new cell cannot be in a list yet, so the search through the list is spared during the full
    // build. Only a cell that was already there is checked for a duplicate entry.
    const auto enter = [&](Board::CellList& list) {
        if (isNew || !engine::Contains(list, cell))
            list.push_back(cell);
    };
    enter(m_board.LivingCells);
    if (!cell->Occupied()) {
        enter(m_board.EmptyCells);
        enter(m_board.EmptyLivingCells);
    }
}

// A camera marker shares this layer with the death tiles but brings no death: it only moves the
// camera. Any other tile needs its cell to exist, which is why the ground is laid first.
void BoardLoader::LoadCellFromMapData_Death(const TiledTile& tile, Vector2Int index) {
    if (tile.IsStartingCameraLocation) {
        const Vector2 start = Board::MapGridToWorld(index);
        CameraManager::Instance()->CenterAt(start.x, start.y);
        m_cameraLocationFoundInMapFile = true;
    } else if (const Ref<Cell> cell = m_board.GetCell(index.x, index.y)) {
        m_board.AddDeathComponentToCell(cell)->InitDeadLevel(tile.DeadLevelValue, cell->Object(), true);
    }
}

void BoardLoader::LoadCellFromMapData_Entities(const TiledTile& tile, Vector2Int index) const {
    Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(tile.PrefabName());
    // Once the level has been completed, an object with a win proxy gives way to that proxy. If
    // the proxy's name has no definition, nothing is placed at all, not even the first object.
    if (definition && m_level.Data->EverCompleted() && definition->WinProxyPrefab())
        definition = MatchObjectDefinition::GetDefinition(definition->WinProxyPrefab()->Name());
    if (!definition)
        return;
    const auto footprint = m_board.GetMetaCell(index.x, index.y, definition->WidthInTiles, definition->HeightInTiles);
    if (!footprint || !footprint->HasCell())
        return;

    // A tile at the same index of the keys layer turns the object into a silhouette to be matched,
    // tied to that tile's fog group, and no real object is made.
    if (const Shared<TiledTile> keyhole = TileAt(index, MapTileLayerID::Keys))
        CloudDungeon::MakeCellKeyhole(*footprint, keyhole->FogGroup, definition);
    else if (const Ref<DrawnObject> created = definition->CreateInMetaCell(footprint, true, true))
        created->MakeImmuneToDeathOnCreation = false;
}

// Reads the whole layer regardless of fog and save, so the list also names eggs that are still
// hidden or that the player has already used. An egg must have both the flag and the category to
// count.
void BoardLoader::GatherEggDataFromMapEntitiesLayer() {
    for (const auto& [index, tile] : m_map.LayersDict(MapTileLayerID::Entities)) {
        const auto definition = tile ? MatchObjectDefinition::GetDefinition(tile->PrefabName()) : nullptr;
        if (definition && definition->IsEgg && engine::Contains(definition->Categories, CategoryID::Eggs))
            engine::AddUnique(m_board.LevelEggPrefabNames, tile->PrefabName());
    }
}

void BoardLoader::LoadFromSave_DeathLayer() const {
    for (const auto& record : m_save->m_boardData->m_cellsData) {
        if (!m_board.InBounds(record->m_xIndex, record->m_yIndex, true))
            continue;
        const Ref<Cell> cell = m_board.GetCell(record->m_xIndex, record->m_yIndex);
        cell->InitFromLoadedData(record);
        // The saved cell may be partly healed, so the level it began with is taken from the map:
        // with 30 on the map and 10 in the save, the original value is set to 30. A cell that is
        // no longer dead is left out.
        if (const auto tile = TileAt(cell->Index(), MapTileLayerID::Death); tile && cell->Dead())
            cell->DeathComponent()->SetOriginalDeadLevelValue(tile->DeadLevelValue);
    }
}

Task<> BoardLoader::LoadSaveDrawnObjects() {
    for (const auto& record : m_save->m_drawnObjectsData) {
        co_await m_budget->Spend(kObjectCost);
        bool restored = false;
        engine::RunContained("loading a saved object", [&] {
            // Side job objects are left behind in the home on purpose. They count as restored, so
            // that dropping them does not forbid the upload.
            const bool dropped = m_level.IsHomeLevel() && record->m_prefabName.starts_with("SideJob");
            restored = dropped || LoadFromSave_EntitiesLayer_SingleEntity(record);
        });
        // The flag is set only at the end of the contained step, so an exception and a plain
        // refusal both arrive here as not restored.
        if (!restored)
            ForbidCloudUpload();
    }
}

bool BoardLoader::LoadFromSave_EntitiesLayer_SingleEntity(const Shared<SaveData_DrawnObject>& record) const {
    if (const Shared<MatchObjectDefinition> definition = record->Definition()) {
        // The position is corrected before the keyhole is tried, because the keyhole's footprint
        // is looked up from it.
        record->m_position = Globals::WideLevelBoundsCheck(definition, record->m_position);
        if (TryRestoreKeyhole(*record, definition))
            return true;
    }
    const Ref<DrawnObject> object = DrawnObject::LoadFromSave_Entity(record);
    if (object)
        object->KeepLoadedRecordAsLastSaved(record);
    return object.WasSet();
}

// The silhouette of a key is saved like an object, and comes back as a silhouette.
bool BoardLoader::TryRestoreKeyhole(const SaveData_DrawnObject& record,
                                    const Shared<MatchObjectDefinition>& definition) const {
    if (definition->WidthInTiles < 1 || definition->HeightInTiles < 1)
        return false;
    const auto footprint = m_board.GetMetaCell_CenteredOn(record.m_position.x, record.m_position.y,
                                                          definition->WidthInTiles, definition->HeightInTiles);
    const Ref<Cell> anchor = footprint ? footprint->Anchor() : nullptr;
    // Every test must hold: the anchor cell is a locked keyhole, the map has a key tile there, and
    // the key it waits for is this very template. Otherwise the record is loaded as an ordinary
    // object. The lock comes from the cell's saved state, so the saved cells must be read before
    // the objects.
    if (!anchor || !anchor->IsLockedKeyhole() || !TileAt(anchor->Index(), MapTileLayerID::Keys))
        return false;
    if (!anchor->KeyObjectDefinition || anchor->KeyObjectDefinition->Name() != definition->Name())
        return false;
    CloudDungeon::MakeCellKeyhole(*footprint, anchor->KeyedFogGroupId, definition);
    return true;
}

Task<> BoardLoader::LoadSaveMonsterObjects() {
    if (m_level.IsHomeLevel()) {
        // Creatures that are away through portals are not placed on the home's board, yet their
        // power still counts towards the total. A negative power adds 0 and does not lower it.
        for (const auto& traveller : OwnedMonsterManager::GetHomeMonstersWithPortalsTraval()) {
            if (const Shared<MatchObjectDefinition> definition = traveller->Definition())
                DrawnObject::TotalDragonPower += std::max(0, definition->DragonPower);
        }
    }

    for (const auto& record : OwnedMonsterManager::GetMonstersWithCurrentLevel(m_level.ID)) {
        co_await m_budget->Spend(kCreatureCost);
        // Records that cannot become a creature are passed over before anything is made. Past this
        // point, an exception or a missing creature forbids the upload.
        if (!record || !record->IsValid() || !MatchObjectDefinition::GetDefinition(record->m_prefabName) ||
            !DrawnObject::CanCreateObjectPrefab(record->m_prefabName))
            continue;
        Ref<DrawnObject> creature;
        const bool survived = engine::RunContained("loading a saved creature", [&] {
            creature = DrawnObject::LoadFromSave_Entity(record);
            if (creature)
                creature->MoveOffGridObjInBoundsIfNeeded();
        });
        if (!survived || !creature.WasSet())
            ForbidCloudUpload();
    }
}

Task<bool> Board::LoadNewBoard(Ref<Level> levelOwner, Shared<MapData> mapData, Shared<engine::FrameBudget> budget) {
    // Both members must be set before the loader is made, as its constructor dereferences them.
    // The board's own hold on the map also keeps it alive while the build waits between frames.
    m_ownerLevel = levelOwner;
    m_mapData = mapData;
    bool loaded = true;
    try {
        BoardLoader loader(*this, budget);
        co_await loader.LoadBoard();
    } catch (const engine::OperationCanceled&) {
        // The board was taken away during the build: nothing failed.
        throw;
    } catch (...) {
        engine::LogException(std::current_exception(), "loading the board");
        loaded = false;
    }
    if (!loaded)
        ForbidCloudUpload();
    co_return loaded;
}

// Runs to its end within the call. Death needs the cell that the ground step makes, and the
// neighbors' links are renewed because the cell may not have existed until now. When IsNotPremium
// is false the map's object is not laid, and only the fill color of the death is removed.
void Board::LoadCellDuringGameplay_Unfogged(int x, int y, bool IsNotPremium) {
    BoardLoader loader(*this);
    loader.LoadCellFromMapData({x, y}, MapTileLayerID::Ground);
    loader.LoadCellFromMapData({x, y}, MapTileLayerID::Death);
    SetCellDirectionalLinks_PlusNeighbors(x, y);
    if (IsNotPremium) {
        loader.LoadCellFromMapData({x, y}, MapTileLayerID::Entities);
        ObjectAnim::PlayCellAppears(x, y);
    } else if (const Ref<Cell> cell = GetCell(x, y)) {
        cell->TryRemoveFillDeathColor();
    }
}

// Names what the given cells would show, without building any of it. Each address appears once, in
// the order in which it is first met.
std::vector<std::string> Board::TemplatesUnfoggedAt(const std::vector<Vector2Int>& cells) const {
    std::vector<std::string> addresses;
    for (const Vector2Int& index : cells) {
        for (const MapTileLayerID layer : {MapTileLayerID::Ground, MapTileLayerID::Death, MapTileLayerID::Entities}) {
            const Shared<TiledTile> tile = m_mapData->LayersDict(layer).Get(index);
            if (!tile)
                continue;
            const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(tile->PrefabName());
            std::string address = definition ? definition->PrefabName : tile->PrefabName();
            if (!engine::Contains(addresses, address))
                addresses.push_back(std::move(address));
        }
    }
    return addresses;
}

// Lists the other cells that an object anchored at x, y stands on. A 2 by 2 object at (5, 3) gives
// (5, 4), (6, 3) and (6, 4). The list is empty for a single cell, for an object that needs no
// placement, and when any part of the footprint leaves the board.
std::vector<Vector2Int> Board::Fog_PreLoadCellEntity_GetDependentCellCoords(int x, int y) const {
    const Shared<TiledTile> tile = m_mapData->EntitiesDict.Get({x, y});
    const auto definition = tile ? MatchObjectDefinition::GetDefinition(tile->PrefabName()) : nullptr;
    if (!definition || !definition->RequiresCellPlacement)
        return {};

    std::vector<Vector2Int> others;
    for (int column = 0; column < definition->WidthInTiles; ++column) {
        for (int row = 0; row < definition->HeightInTiles; ++row) {
            if (!InBounds(x + column, y + row, false))
                return {};
            if (column != 0 || row != 0)
                others.emplace_back(x + column, y + row);
        }
    }
    return others;
}

// Takes whichever layer is passed, not only the ground, and leaves cells covered by the save
// alone. The map is tested first because making a loader dereferences it.
void Board::LoadGroundCellFromData(MapTileLayerID layerID, int boardX, int boardY) {
    if (m_mapData && boardX < m_widthInCells && boardY < m_heightInCells && !HadSaveDataWithLastLoad({boardX, boardY}))
        BoardLoader(*this).LoadCellFromMapData({boardX, boardY}, layerID);
}

// Lays one more layer over a standing board, on clear cells only. Unlike the full build it does
// not ask whether the save covers a cell.
void Board::AdditivelyAddBoardLayerFromData(MapTileLayerID layerID) {
    BoardLoader loader(*this);
    for (const auto& [index, tile] : m_mapData->LayersDict(layerID)) {
        if (m_fogMap->IsClearAt(index.x, index.y))
            loader.LoadCellFromMapData(index, layerID);
    }
}
