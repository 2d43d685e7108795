/*
 * Answers where things lie on the board, how much room and living land it has, and what a save of
 * it holds. A world point is turned into grid coordinates, floored to an index, and mapped by
 * SlotOf to a slot of m_cellGrid; SlotOf checks nothing, so bounds are tested first. Room and
 * health are mostly read from the lists of living, empty and dead cells, so whatever changes a
 * cell's state must keep those lists in step, as AddDeathComponentToCell does. Saving reuses the
 * last record until a cell or the fog changes.
 */
#include "garden/board/board.h"

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "engine/core/prefetch.h"
#include "engine/physics/collider.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "game/maps/map_data.h"
#include "garden/board/cell.h"
#include "garden/board/fog/component_fog_area.h"
#include "garden/board/fog/fog_map.h"
#include "garden/extras/particle_manager.h"
#include "garden/objects/drawn_object.h"
#include "services/save/level_records.h"

using engine::CountOf;

REGISTER_COMPONENT(Board);

namespace {

constexpr float kForbiddenAreaDepth = 9999;
constexpr const char* kLevelDyingParticles = "ParticleRoot_LevelIsDying";

} // namespace

Vector2 Board::MapGridToWorld(float xInGridCoords, float yInGridCoords) {
    // A step in x moves a point by about (1.21, 0.26) and a step in y by about (-0.49, 0.63), so
    // rows and columns both slant.
    return {A * xInGridCoords + B * yInGridCoords, C * xInGridCoords + D * yInGridCoords};
}

Vector2 Board::MapWorldToGrid(Vector2 worldCoords) {
    // This is the inverse of the 2x2 matrix in MapGridToWorld. AD_minus_BC is its determinant,
    // stored as a constant, so it must be changed together with A, B, C or D.
    return Vector2(worldCoords.x * D - worldCoords.y * B, worldCoords.y * A - worldCoords.x * C) / AD_minus_BC;
}

Vector2Int Board::IndexAt(Vector2 worldCoords) {
    const Vector2 grid = MapWorldToGrid(worldCoords);
    // Flooring, unlike truncation, keeps negative places apart: -0.3 belongs to cell -1, where
    // truncation would put it in cell 0.
    return {engine::FloorToInt(grid.x), engine::FloorToInt(grid.y)};
}

std::vector<Vector2Int> Board::Indexes() const {
    std::vector<Vector2Int> indexes;
    indexes.reserve(m_cellGrid.size());
    for (int x = xCellOffset; x < xCellOffset + m_widthInCells; ++x) {
        for (int y = yCellOffset; y < yCellOffset + m_heightInCells; ++y)
            indexes.emplace_back(x, y);
    }
    return indexes;
}

bool Board::InBounds(int xIndex, int yIndex, bool alsoCheckForNullInternalCells) const {
    // The upper edges are exclusive: an offset of -2 with a width of 4 admits x from -2 to 1.
    // Returning here also keeps a bad index from reaching SlotOf, where a y beyond the height
    // could land in the next column.
    if (xIndex < xCellOffset || xIndex >= xCellOffset + m_widthInCells || yIndex < yCellOffset ||
        yIndex >= yCellOffset + m_heightInCells)
        return false;
    return !alsoCheckForNullInternalCells ||
           (m_cellGrid.at(SlotOf(xIndex, yIndex)) && m_fogMap->IsClearAt(xIndex, yIndex));
}

bool Board::InBounds(float xCellSpace, float yCellSpace, bool alsoCheckForNullInternalCells) const {
    return InBounds(engine::FloorToInt(xCellSpace), engine::FloorToInt(yCellSpace), alsoCheckForNullInternalCells);
}

bool Board::InBounds_WorldSpace(float xWorld, float yWorld, bool alsoCheckForNullInternalCells) const {
    return InBounds_WorldSpace({xWorld, yWorld}, alsoCheckForNullInternalCells);
}

bool Board::InBounds_WorldSpace(Vector2 pos, bool alsoCheckForNullInternalCells) const {
    const Vector2Int index = IndexAt(pos);
    return InBounds(index.x, index.y, alsoCheckForNullInternalCells);
}

bool Board::InWideBounds_WorldSpace(Vector3 pos) const {
    return !InBoard_ForbiddenAreas(pos) && m_boundsWideForOffGridObjects.Contains(pos);
}

bool Board::InBoard_ForbiddenAreas(Vector3 pos) const {
    return std::ranges::any_of(m_boundsForbiddenAreas, [&](const Bounds& area) { return area.Contains(pos); });
}

void Board::AddBoardForbiddenAreas(const Ref<engine::Collider>& collider) {
    if (!collider)
        return;
    Bounds area = collider->WorldBounds();
    // The box is made very deep so that, for positions near the board, only x and y decide whether
    // they are inside.
    area.size.z = kForbiddenAreaDepth;
    m_boundsForbiddenAreas.push_back(area);
}

Vector3 Board::CentralParticleLocator() {
    return {Instance()->CenterX(), Instance()->CenterY(), k_zForLevelParticles};
}

std::string Board::GetLevelName() const {
    return m_ownerLevel ? m_ownerLevel->ID : "default";
}

void Board::SetPoolActive(bool status) {
    for (const Ref<Cell>& cell : AllCells)
        cell->Object()->SetActive(status);
}

void Board::SetCellDirectionalLinks(int x, int y) {
    const Ref<Cell> cell = GetCell(x, y);
    if (!cell)
        return;
    cell->m_left = GetCell(x - 1, y);
    cell->m_right = GetCell(x + 1, y);
    cell->m_down = GetCell(x, y - 1);
    cell->m_up = GetCell(x, y + 1);
    cell->InitWallsAndTufts(m_ownerLevel->IsHomeLevel(), !m_ownerLevel->Data->HideWallAndTufts());
}

void Board::SetAllCellDirectionalLinks() {
    for (const Vector2Int& index : Indexes())
        SetCellDirectionalLinks(index.x, index.y);
}

void Board::SetCellDirectionalLinks_PlusNeighbors(int x, int y) {
    SetCellDirectionalLinks(x, y);
    // The neighbours are linked again because their own links to this place may date from when it
    // held no cell. Fogged or missing neighbours are passed over.
    for (const Vector2Int& neighbor : {Vector2Int(x + 1, y), {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
        if (InBounds(neighbor.x, neighbor.y, true))
            SetCellDirectionalLinks(neighbor.x, neighbor.y);
    }
}

bool Board::BoardTooFullForBeingToMakeNewObjects() const {
    return CountOf(EmptyLivingCells) <= Globals::k_minFreeLivingTilesForBeingToCreateObjects;
}

bool Board::BoardTooFullForBeingToHarvest() const {
    return CountOf(EmptyLivingCells) <= Globals::k_minFreeLivingTilesToInitiateHarvests;
}

bool Board::BoardTooFullFor(std::string_view objectName) const {
    return BoardTooFullFor(MatchObjectDefinition::GetDefinition(objectName));
}

bool Board::BoardTooFullFor(const Shared<MatchObjectDefinition>& def) const {
    // An unknown definition, or an object that needs no cell, is never held back for lack of room.
    if (!def || !def->RequiresCellPlacement)
        return false;
    const int width = def->WidthInTiles;
    const int height = def->HeightInTiles;
    if (width == 1 && height == 1)
        return std::ranges::none_of(EmptyLivingCells,
                                    [](const auto& cell) { return cell && !cell->IsLockedKeyhole(); });
    // A quick way out that proves only the lack of room: the count includes locked keyholes, and
    // the cells may be scattered.
    if (CountOf(EmptyLivingCells) < width * height)
        return true;

    // Each empty living cell is tried as the lower left corner. A 2x3 object at corner (4, 1)
    // needs x 4 to 5 and y 1 to 3 all free. Any free rectangle has its own corner in the list, so
    // none is missed.
    return std::ranges::none_of(EmptyLivingCells, [&](const Ref<Cell>& corner) {
        for (int x = corner->XIndex(); x < corner->XIndex() + width; ++x) {
            for (int y = corner->YIndex(); y < corner->YIndex() + height; ++y) {
                // The bounds test comes first because it also proves that a cell exists, which the
                // calls after it rely on.
                if (!InBounds(x, y, true) || !GetCell(x, y)->EmptyAndAlive() || GetCell(x, y)->IsLockedKeyhole())
                    return false;
            }
        }
        return true;
    });
}

void Board::SetLandHealthStats(int& unhealedCellCount, int& healedCellCount, int& foggedCellCount) const {
    unhealedCellCount = healedCellCount = foggedCellCount = 0;
    for (const Vector2Int& index : Indexes()) {
        if (m_fogMap->FoggedAt(index.x, index.y)) {
            ++foggedCellCount;
            // Fogged ground counts as both fogged and unhealed, so the three totals can add up to
            // more than the number of cells.
            unhealedCellCount += m_mapData->GroundDict.Get(index) ? 1 : 0;
        } else if (const Ref<Cell> cell = GetCell(index.x, index.y)) {
            // The conditional picks one of the two counters itself, and the increment applies to
            // that one.
            ++(cell->Dead() ? unhealedCellCount : healedCellCount);
        }
    }
}

int Board::GetHealedCellCount() const {
    int unhealed = 0, healed = 0, fogged = 0;
    SetLandHealthStats(unhealed, healed, fogged);
    return healed;
}

bool Board::IsAllLandHealed_ExcludingFoggedPremium() const {
    // DeadCells leaves out fogged cells, so the fog is checked separately: a single area that is
    // not premium makes this false.
    return DeadCells.empty() &&
           std::ranges::all_of(m_fogMap->FogAreas, [](const auto& entry) { return entry.second->IsAnyPremiumType(); });
}

std::string Board::LevelDyingParticleKey() const {
    // The number of living cells is part of the key, so each count has its own layer: three cells
    // left gives "levelDyingParticles3".
    return fmt::format("levelDyingParticles{}", LivingCells.size());
}

void Board::TryAddLevelDyingVFX() const {
    if (CountOf(LivingCells) <= Globals::k_tilesLeftAtWhichToAddLevelDyingVFX)
        ParticleManager::AddLoopedParticlesAt(kLevelDyingParticles, CentralParticleLocator(), LevelDyingParticleKey());
}

void Board::TryRemoveLevelDyingVFX() const {
    // The key is built from the present count, so this must run while LivingCells has the size it
    // had when the layer was added; at another size it names another layer.
    if (CountOf(LivingCells) <= Globals::k_tilesLeftAtWhichToAddLevelDyingVFX)
        ParticleManager::RemoveLoopedParticlesFrom(kLevelDyingParticles, LevelDyingParticleKey());
}

Ref<Component_FilledWithDeath> Board::AddDeathComponentToCell(const Ref<Cell>& cell) {
    if (!cell)
        return nullptr;
    // A fogged cell stays out of the dead lists, yet still leaves the living ones below. AddUnique
    // keeps a repeated call from listing a cell twice.
    if (!cell->Fogged()) {
        engine::AddUnique(DeadCells, cell);
        if (cell->IsOutterRingCell)
            engine::AddUnique(OutterRingDeadCells, cell);
    }
    engine::RemoveFirst(EmptyLivingCells, cell);
    engine::RemoveFirst(LivingCells, cell);
    return cell->AttachDeathComponent();
}

bool Board::LoadedFromSave() {
    return static_cast<bool>(SaveData_Level::CurrentLoadedData);
}

bool Board::HadSaveDataWithLastLoad(Vector2Int index) const {
    return InBounds(index.x, index.y, false) && m_hadSaveData.at(SlotOf(index.x, index.y));
}

// Most saves find the cells as the last one left them, and then give its record without visiting them.
Shared<SaveData_Board> Board::GetSaveDataObject() const {
    const Shared<SaveData_FogMap> fog = m_fogMap->GetSaveDataObject();
    // Reuse needs all three: an earlier record, no change to what cells save since then, and the
    // same fog record.
    if (m_savedRecord && m_savedRecordChanges == Cell::SavedChanges() && m_savedRecord->m_fogMapData == fog) {
        // The check builds a second record only to compare the texts; a mismatch is logged, and
        // the reused record is still returned.
        if (DrawnObject::CheckReusedSaveRecords && MakeSaveRecord(fog)->ExportText() != m_savedRecord->ExportText())
            Log::Error("The save of the board reused a record of its cells that no longer holds what they store");
        return m_savedRecord;
    }
    // The count is taken before the cells are visited, so a change counted during the pass makes
    // the next save build a new record.
    m_savedRecordChanges = Cell::SavedChanges();
    return m_savedRecord = MakeSaveRecord(fog);
}

// The cells lie all over memory, each reached through its handle's lifeline: the pass asks for those of the cells
// further on while it saves one, so that it seldom waits for memory.
Shared<SaveData_Board> Board::MakeSaveRecord(const Shared<SaveData_FogMap>& fog) const {
    constexpr std::size_t kLinesAhead = 16;
    constexpr std::size_t kCellsAhead = 8;
    const auto record = MakeShared<SaveData_Board>();
    record->m_cellsData.reserve(m_cellGrid.size());
    for (std::size_t i = 0; i < m_cellGrid.size(); ++i) {
        // The three prefetches are staggered because each needs what the one before brought in. At
        // i = 0 they ask for the lifeline of handle 16, the cell of handle 8 and the saved record
        // of cell 4.
        if (i + kLinesAhead < m_cellGrid.size())
            __builtin_prefetch(m_cellGrid[i + kLinesAhead].Line());
        if (i + kCellsAhead < m_cellGrid.size())
            engine::Prefetch(m_cellGrid[i + kCellsAhead].Get());
        if (i + kCellsAhead / 2 < m_cellGrid.size())
            if (const Cell* cell = m_cellGrid[i + kCellsAhead / 2].Get())
                cell->PrefetchSavedRecord();
        // Empty slots and fogged cells add nothing, so a position in m_cellsData is not a slot of
        // the grid.
        if (const Ref<Cell>& cell = m_cellGrid[i]; cell && !cell->Fogged())
            record->m_cellsData.push_back(cell->GetSaveDataObject());
    }
    record->m_fogMapData = fog;
    return record;
}
