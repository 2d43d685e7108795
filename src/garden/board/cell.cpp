/*
 * Runs one square of the board: what stands on it, how its edges and tile look, how matches spread
 * from it and what it saves. Cells are pooled, so Initialize gives one its place, and the two
 * cache hooks strip what belonged to the last. Placing and removing an occupant also keeps the
 * board's lists of empty cells and the keyhole effects in step. Match searches pass from cell to
 * cell, through an occupant's footprint or, for objects off the grid, through the neighbours.
 * Saving hands out the last record again while it still agrees with the cell.
 */
#include "garden/board/cell.h"

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "engine/render/sprite.h"
#include "fx/components/component_progress_meter.h"
#include "game/game.h"
#include "garden/board/board.h"
#include "garden/board/component_filled_with_death.h"
#include "garden/board/fog/cloud_dungeon.h"
#include "garden/board/fog/component_fog_area.h"
#include "garden/board/fog/fog_map.h"
#include "garden/board/meta_cell.h"
#include "garden/objects/drawn_object.h"
#include "progress/goals/goal_manager.h"
#include "services/save/board_records.h"

#include <unordered_map>

REGISTER_COMPONENT(Cell);

namespace {

// Shows or hides a part of the cell's edge, making it on first need. True when there is such a part.
bool ShowPart(Ref<SceneObject>& part, bool show, const Ref<SceneObject>& prefab, const Ref<SceneObject>& locator) {
    // Hiding never creates a part, which is why callers may pass null for the prefab and the
    // locator when `show` is false. The result tells that a part exists, not that its visibility
    // changed: a tuft that was already shown still gives true.
    if (show && !part) {
        part = Instantiate(prefab, locator);
        part->SetLocalPosition(Vector3(0));
    }
    if (part)
        part->SetActive(show);
    return static_cast<bool>(part);
}

} // namespace

void Cell::Describe(Fields& fields) {
    fields.Add("VerticalFaceLocator", VerticalFaceLocator);
    fields.Add("VerticalFacePrefabOverride", VerticalFacePrefabOverride);
    fields.Add("TuftLocators", TuftLocators);
    fields.Add("TuftPrefabs", TuftPrefabs);
    fields.Add("homeTileSprite", homeTileSprite);
    fields.Add("defaultSprite", defaultSprite);
    fields.Add("IsSticky", IsSticky);
}

// The colour is read here, before InitHomeTileRender can tint the tile, so that the cell can go
// back to it outside a home.
void Cell::OnCreated() {
    m_renderer = GetComponent<engine::Sprite>();
    if (m_renderer)
        m_defaultRenderColor = m_renderer->GetColor();
}

void Cell::Initialize(const Ref<Board>& board, int xIndex, int yIndex) {
    m_board = board;
    // The indices must be set before Index() is used below, as the centre is worked out from them.
    m_xIndex = xIndex;
    m_yIndex = yIndex;
    NoteSavedChange();
    const Vector2 center = Board::CellCenter(Index());
    Object()->SetActive(true);
    // The centre's y is used as z too, so the cell's depth follows its height on the board.
    Object()->SetPosition({center, center.y});
    InitHomeTileRender(Game::InAHomeArea());
    SetDeadeningMeter(nullptr);
}

void Cell::InitHomeTileRender(bool inHomeArea) {
    if (!m_renderer)
        return;
    // The picture is remembered before the first swap. Were it read after, the home picture would
    // be taken for the default and a pooled cell could not get its own look back.
    if (!defaultSprite)
        defaultSprite = m_renderer->Picture();
    // A home without a homeTileSprite keeps both the default picture and the default colour; the
    // two change together.
    const bool homeLook = inHomeArea && homeTileSprite;
    m_renderer->SetPicture(homeLook ? homeTileSprite : defaultSprite);
    m_renderer->SetColor(homeLook ? Globals::normalColor : m_defaultRenderColor);
}

void Cell::OnCacheReuse() {
    if (m_deathComponent)
        Destroy(m_deathComponent);
    m_deathComponent = nullptr;
    NoteSavedChange();
}

// The wall, the tufts and the markers stay with the pooled object.
void Cell::OnCacheRecycle() {
    if (m_renderer && defaultSprite)
        m_renderer->SetPicture(defaultSprite);
    // The field is emptied before OnRecycle runs, so anything that looks at the cell meanwhile
    // finds no death component on it. The fill below is handled the same way.
    if (const auto death = std::exchange(m_deathComponent, nullptr)) {
        death->OnRecycle();
        Destroy(death);
    }
    if (const auto fill = std::exchange(FillDeathColor, nullptr)) {
        fill->OnRecycle();
        Destroy(fill);
    }
    if (const auto silhouette = std::exchange(KeyObjectSilhoutte, nullptr))
        Destroy(silhouette);
    TryDestroyDeadeningMeter();

    m_left = m_right = m_up = m_down = nullptr;
    // The slots are emptied directly and not through ClearOccupant, which would put the cell back
    // on the board's empty lists and, on dead land, heal it and count towards a goal.
    m_occupant = m_overlapOccupant = nullptr;
    m_offGridMatchObjects.clear();
    m_deadeningProgressPercent = 0;
    IsOutterRingCell = IsKeyhole = IsUnlocked = false;
    KeyedFogGroupId = FogGroupID::NONE;
    KeyObjectDefinition = nullptr;
    NoteSavedChange();
    Object()->SetActive(false);
}

void Cell::InitWallsAndTufts(bool isHomeArea, bool show) {
    // Parts are only hidden, so showing them again reuses the same objects.
    if (isHomeArea || !show) {
        ShowPart(m_wall, false, nullptr, nullptr);
        for (Ref<SceneObject>& tuft : m_tufts)
            ShowPart(tuft, false, nullptr, nullptr);
        return;
    }
    // The two results are stored before they are tested. Joined in one condition with ||, a
    // changed wall would keep InitTufts from running.
    const bool wallChanged = InitWalls();
    const bool tuftsChanged = InitTufts();
    if (!wallChanged && !tuftsChanged)
        return;
    // The death and fill visuals are refreshed last, once the wall and tufts that they have to
    // take in are there.
    if (Dead())
        m_deathComponent->UpdateRendererSetAndAlignVisuals();
    if (FillDeathColor)
        FillDeathColor->UpdateRendererSetAndAlignVisuals();
}

bool Cell::InitWalls() {
    // In a home the wall is left alone, yet the answer is true, so InitWallsAndTufts still
    // refreshes the visuals.
    if (Game::InAHomeArea())
        return true;
    if (!VerticalFaceLocator)
        return false;
    const auto prefab =
        VerticalFacePrefabOverride ? VerticalFacePrefabOverride : engine::Templates::Load("TileUnder_0");
    // The wall shows when either the left or the lower neighbour is absent: with m_left set and
    // m_down null it shows, with both set it is hidden.
    return ShowPart(m_wall, !m_left || !m_down, prefab, VerticalFaceLocator);
}

bool Cell::InitTufts() {
    // One index runs through the tufts, locators and prefabs, so all three must have the same
    // length.
    if (!m_onTufts || TuftLocators.size() != m_tufts.size() || TuftPrefabs.size() != m_tufts.size())
        return false;
    // This order fixes the meaning of the slots: TuftPrefabs[0] is for the edge with no cell
    // above, [1] for the right, [2] for below and [3] for the left.
    const std::array neighbors{m_up, m_right, m_down, m_left};
    bool changed = false;
    for (size_t side = 0; side < m_tufts.size(); ++side)
        changed |= ShowPart(m_tufts[side], !neighbors[side], TuftPrefabs[side], TuftLocators[side]);
    return changed;
}

std::string Cell::UniqueCellID() const {
    return fmt::format("Cell[{},{}]", m_xIndex, m_yIndex);
}

bool Cell::ContainsPoint(Vector2 point) const {
    // A negative index matches no point, even one for which IndexAt gives the same numbers.
    return m_xIndex >= 0 && m_yIndex >= 0 && Board::IndexAt(point) == Index();
}

FogGroupID Cell::FogGroup() const {
    return m_board ? m_board->m_fogMap->GetFogGroupId(m_xIndex, m_yIndex) : FogGroupID::NONE;
}

Ref<Component_FogArea> Cell::FogArea() const {
    return m_board ? m_board->m_fogMap->GetFogAreaAt(m_xIndex, m_yIndex) : nullptr;
}

bool Cell::HasAnyEmptyAdjacentLivingCells() const {
    return std::ranges::any_of(Neighbors(), [](const Ref<Cell>& cell) { return cell && cell->EmptyAndAlive(); });
}

// True only for a keyhole that is still locked and an object that does not fit it; an ordinary or
// unlocked cell refuses nobody on this ground.
bool Cell::RefusesAsKeyhole(const Ref<DrawnObject>& obj) const {
    return IsLockedKeyhole() && !CloudDungeon::FitsKeyhole(obj, this);
}

bool Cell::CanBeOccupiedBy(const Ref<DrawnObject>& newOccupant) const {
    if (Dead() || RefusesAsKeyhole(newOccupant) || FogGroup() == FogGroupID::SeasonIsland)
        return false;
    // The present occupant is accepted, so an object can be tested against the cell it already
    // stands on.
    return !m_occupant || m_occupant == newOccupant;
}

// Tests the second slot, which lets an object rest over the occupant. Over an occupant the
// newcomer must have the same definition, match by category or be the right wildcard, and it must
// not be null, as its definition is read.
bool Cell::CanBeOverlapOccupiedBy(const Ref<DrawnObject>& newOccupant) const {
    if (Dead() || RefusesAsKeyhole(newOccupant))
        return false;
    if (m_occupant) {
        // The wildcard depends on what lies below: over an egg only "Universal_Egg" passes by
        // name, over anything else only "Wildcard_4".
        const char* wildcard = m_occupant->Definition->IsEgg ? "Universal_Egg" : "Wildcard_4";
        if (m_occupant->Definition != newOccupant->Definition && !m_occupant->IsValidInputCategoryMatch(newOccupant) &&
            newOccupant->Definition->PrefabName != wildcard)
            return false;
    }
    return !m_overlapOccupant || m_overlapOccupant == newOccupant;
}

// A locked keyhole says no to every pusher, even to an object that would fit it.
bool Cell::OccupantsCanBePushedOutAndOccupiedBy(const Ref<DrawnObject>& pusher) const {
    if (Dead() || IsLockedKeyhole())
        return false;
    return !m_occupant || m_occupant == pusher || m_occupant->IsInADraggableState();
}

// Stricter than CanBeOccupiedBy: a filled cell gives false even for the object already in it, so
// the cell has to be cleared first. The board must be set, as its lists are changed without a
// check.
bool Cell::SetOccupant(const Ref<DrawnObject>& newOccupant) {
    if (m_occupant)
        return false;
    m_occupant = newOccupant;
    // Runs after the assignment because it tests m_occupant against the keyhole.
    SetOccupant_TryKeyholeEffects();
    engine::RemoveFirst(m_board->EmptyCells, Ref(this));
    engine::RemoveFirst(m_board->EmptyLivingCells, Ref(this));
    newOccupant->TryAddDeathComponents();
    return true;
}

// The board's empty lists are left alone, since they follow the main slot only.
bool Cell::SetOverlapOccupant(const Ref<DrawnObject>& newOccupant) {
    if (m_overlapOccupant)
        return false;
    m_overlapOccupant = newOccupant;
    return true;
}

void Cell::ClearOccupant() {
    // The slot is emptied first, so the healing and the goal below find the cell already vacant,
    // while `left` still tells the goal which object went.
    const Ref<DrawnObject> left = std::exchange(m_occupant, nullptr);
    if (!m_board)
        return;
    engine::AddUnique(m_board->EmptyCells, Ref(this));
    // A dead cell joins EmptyCells but not EmptyLivingCells here, and so does a fogged one. If it
    // was already empty, the heal still runs but no goal is counted.
    if (Dead()) {
        m_deathComponent->InstantHeal(Globals::k_pointMultiplierForHealingDeadTileByPullingObjectFromIt);
        if (left)
            GoalManager::MatchOnDeadLand(left);
    } else if (!Fogged()) {
        engine::AddUnique(m_board->EmptyLivingCells, Ref(this));
    }
    TryRemovePendingKeyholeParticles();
}

void Cell::ClearOverlapOccupant() {
    m_overlapOccupant = nullptr;
    TryRemovePendingKeyholeParticles();
}

// Does nothing if the effect is already showing, so a second call cannot stack another set of
// particles.
void Cell::SetOccupant_TryKeyholeEffects() {
    if (!IsLockedKeyhole() || (m_marks && m_marks->m_pendingPlacementParticles) ||
        !CloudDungeon::FitsKeyhole(m_occupant, this))
        return;
    GiveMarks().m_pendingPlacementParticles = Instantiate("ParticleRoot_KeyholePendingMatch", Vector3(Center(), 0));
    if (KeyObjectSilhoutte)
        KeyObjectSilhoutte->ValidUnlockPending();
}

void Cell::TryRemovePendingKeyholeParticles() {
    // The exchange leaves null behind, so clearing both slots in turn destroys the particles once.
    // The silhouette is told each time, whether or not there were particles.
    if (const auto particles = m_marks ? std::exchange(m_marks->m_pendingPlacementParticles, nullptr) : nullptr)
        Destroy(particles);
    if (KeyObjectSilhoutte)
        KeyObjectSilhoutte->ValidUnlockPending_Ended();
}

void Cell::HighlightRed() {
    Ref<SceneObject>& highlight = GiveMarks().m_redHighlight;
    if (!highlight)
        highlight = Instantiate("Highlight_Red1x1", Object()->Position());
    highlight->SetActive(true);
}

void Cell::Unhighlight() {
    if (m_marks && m_marks->m_redHighlight)
        m_marks->m_redHighlight->SetActive(false);
}

// An equal definition settles it without touching the requestor; otherwise the requestor decides
// by category and must not be null.
bool Cell::HoldsPartnerFor(const Shared<MatchObjectDefinition>& definition, const Ref<DrawnObject>& requestor) const {
    return m_occupant && (m_occupant->Definition == definition || requestor->IsValidInputCategoryMatch(m_occupant));
}

void Cell::RecursiveFindMatches(const Shared<MatchObjectDefinition>& definition,
                                std::vector<Ref<DrawnObject>>& matchPartners, const Ref<DrawnObject>& requestor) {
    // The claim comes after the cheaper test, so only a fitting occupant is reserved. The occupant
    // is checked again because the claim may have emptied the cell, and the next line would
    // otherwise add null.
    if (!HoldsPartnerFor(definition, requestor) || !m_occupant->TryClaimForMatch(requestor) || !m_occupant)
        return;
    matchPartners.push_back(m_occupant);
    if (const Shared<MetaCell> footprint = m_occupant->m_metaCell)
        footprint->FindAvailableMatchesFor_Recursive(definition, matchPartners, requestor);
}

void Cell::RecursiveFindMatches_NoReservation(const Shared<MatchObjectDefinition>& definition,
                                              std::vector<Ref<DrawnObject>>& matchPartners,
                                              const Ref<DrawnObject>& requestor,
                                              std::unordered_set<Ref<Cell>>& visitedCells) {
    // The cell is marked as visited before its occupant is tested, so one that does not match is
    // not tested again either. This set ends the walk here, as nothing is claimed.
    if (!visitedCells.insert(this).second || !HoldsPartnerFor(definition, requestor))
        return;
    matchPartners.push_back(m_occupant);
    if (const Shared<MetaCell> footprint = m_occupant->m_metaCell)
        footprint->FindAvailableMatchesFor_Recursive_NoReservation(definition, matchPartners, requestor, visitedCells);
}

void Cell::FindAvailableMatchesFor_OffGrid(const Ref<DrawnObject>& masterObject,
                                           std::vector<Ref<DrawnObject>>& matchPartners,
                                           const Ref<DrawnObject>& requesterToIgnore) {
    // The result is ignored: the search goes on to the neighbours even if this cell adds no
    // partner, unlike in the recursive step.
    CheckForOffGridMatchPartners(masterObject, matchPartners, requesterToIgnore);
    for (const Ref<Cell>& neighbor : Neighbors()) {
        if (neighbor)
            neighbor->RecursiveFindMatches_OffGrid(masterObject, matchPartners, requesterToIgnore);
    }
}

void Cell::RecursiveFindMatches_OffGrid(const Ref<DrawnObject>& master, std::vector<Ref<DrawnObject>>& partners,
                                        const Ref<DrawnObject>& requesterToIgnore) {
    // Only a cell that adds a partner passes the search on. With A, B and C in a row and nothing
    // fitting on B, C is not reached from A through B. A second visit adds nothing if the objects
    // there can no longer be claimed, and that ends the walk.
    if (!CheckForOffGridMatchPartners(master, partners, requesterToIgnore))
        return;
    for (const Ref<Cell>& neighbor : Neighbors()) {
        if (neighbor)
            neighbor->RecursiveFindMatches_OffGrid(master, partners, requesterToIgnore);
    }
}

bool Cell::CheckForOffGridMatchPartners(const Ref<DrawnObject>& master, std::vector<Ref<DrawnObject>>& partners,
                                        const Ref<DrawnObject>& requesterToIgnore) {
    const size_t before = partners.size();
    // A copy is walked, so the cell's own list may change while objects are being claimed.
    for (const Ref<DrawnObject>& obj : std::vector(m_offGridMatchObjects)) {
        if (obj && obj != master && obj->Definition == master->Definition && obj->TryClaimForMatch(requesterToIgnore))
            partners.push_back(obj);
    }
    return partners.size() > before;
}

namespace {

// The objects off the grid by the cell that each stands on, each cell's in the order of their list, where each cell
// that died or came back to life worked out the cell of every one: a garden's crowd of elves and loose pieces, for
// each of the sixteen cells a frame that a heal takes. It is made again once one comes or goes or has moved, which
// checking takes a glance at each.
class OffGridObjectsByCell {
public:
    static OffGridObjectsByCell& Instance() {
        // Made on first use and never deleted, so no destructor runs at exit while other statics
        // are being torn down.
        static auto& index = *new OffGridObjectsByCell;
        return index;
    }

    std::vector<Ref<DrawnObject>> On(Vector2Int cell) {
        if (IsStale())
            Make();
        std::vector<Ref<DrawnObject>> on;
        // Filtered again on each request, as an object may have lost its root since it was filed.
        if (const auto found = m_byCell.find(cell); found != m_byCell.end())
            std::ranges::copy_if(found->second, std::back_inserter(on),
                                 [](const Ref<DrawnObject>& obj) { return obj && obj->Root(); });
        return on;
    }

private:
    struct Listed {
        Ref<DrawnObject> object;
        Ref<SceneObject> root; // whose placement it was filed by, as it then was
        uint32_t placement = 0;
    };

    bool IsStale() const {
        const DrawnObjects& objects = DrawnObject::OffGridObjects;
        if (objects.size() != m_listed.size())
            return true;
        for (size_t i = 0; i < objects.size(); ++i) {
            const Listed& listed = m_listed[i];
            // Entries are compared by position, so a change of order also makes the index stale,
            // just as a move does through the placement version.
            if (objects[i] != listed.object || (listed.root && listed.root->PlacementVersion() != listed.placement))
                return true;
        }
        return false;
    }

    void Make() {
        m_listed.clear();
        m_byCell.clear();
        for (const Ref<DrawnObject>& obj : DrawnObject::OffGridObjects) {
            // Listed even when it is null or has no root. Skipping it would leave m_listed shorter
            // than the source list, and IsStale would then ask for a new index on every call.
            Listed& listed = m_listed.emplace_back(Listed{.object = obj});
            if (!obj || !obj->Root())
                continue;
            m_byCell[Board::IndexAt(obj->Position2D())].push_back(obj);
            listed.root = obj->Root();
            listed.placement = listed.root->PlacementVersion();
        }
    }

    std::vector<Listed> m_listed; // in the order of the list
    std::unordered_map<Vector2Int, DrawnObjects, CellIndexHash> m_byCell;
};

} // namespace

std::vector<Ref<DrawnObject>> Cell::GetOffGridObjectsAboveMe() const {
    if (m_xIndex < 0 || m_yIndex < 0)
        return {};
    return OffGridObjectsByCell::Instance().On(Index());
}

namespace {

// Compares the same fields that MakeSaveRecord writes. A field added to one must be added to the
// other, or a changed cell would go on being saved from its old record.
bool SavesAs(const SaveData_Cell& record, Vector2Int index, const Component_FilledWithDeath* death, bool isKeyhole,
             bool isUnlocked, FogGroupID keyedGroup, const MatchObjectDefinition* keyObject) {
    // A cell of the pool may stand for another one since.
    if (record.m_xIndex != index.x || record.m_yIndex != index.y)
        return false;
    // A death too slight to save counts as none, as it does when a record is made. The saved death
    // data is read only when both sides have one.
    const bool dead = death && death->DeadEnoughToSave();
    if (record.m_exists_deathComponent != dead || (dead && !death->SavesAs(*record.m_deathSaveData)))
        return false;
    if (record.m_isKeyhole != isKeyhole)
        return false;
    // Lock details count only for a keyhole, because records made for other cells leave them
    // unset.
    return !isKeyhole || (record.m_isUnlocked == isUnlocked && record.m_keyedFogGroupIdName == EnumName(keyedGroup) &&
                          record.m_keyObjectPrefabName == (keyObject ? keyObject->PrefabName : ""));
}

} // namespace

Shared<SaveData_Cell> Cell::GetSaveDataObject() const {
    if (m_savedRecord && SavesAs(*m_savedRecord, {m_xIndex, m_yIndex}, m_deathComponent.Get(), IsKeyhole, IsUnlocked,
                                 KeyedFogGroupId, KeyObjectDefinition.Get())) {
        // An optional check that builds a fresh record and compares the exported text. A
        // difference is only logged; the reused record is still returned.
        if (DrawnObject::CheckReusedSaveRecords && MakeSaveRecord()->ExportText() != m_savedRecord->ExportText())
            Log::Error("The save of the cell {},{} reused a record that no longer holds what it stores", m_xIndex,
                       m_yIndex);
        // The caller shares this object with the cell, so changing it would also change what the
        // next save compares with.
        return m_savedRecord;
    }
    return m_savedRecord = MakeSaveRecord();
}

Shared<SaveData_Cell> Cell::MakeSaveRecord() const {
    const auto record = MakeShared<SaveData_Cell>();
    record->m_xIndex = m_xIndex;
    record->m_yIndex = m_yIndex;
    if (m_deathComponent && m_deathComponent->DeadEnoughToSave()) {
        record->m_exists_deathComponent = true;
        record->m_deathSaveData = m_deathComponent->GetSaveDataObject();
    }
    if (IsKeyhole) {
        record->m_isKeyhole = true;
        record->m_isUnlocked = IsUnlocked;
        record->m_keyedFogGroupIdName = EnumName(KeyedFogGroupId);
        record->m_keyObjectPrefabName = KeyObjectDefinition ? KeyObjectDefinition->PrefabName : "";
    }
    return record;
}

// The record that the cell was read from is the last save's, and serves the next save while the cell stores what it
// holds, as a record that a save made does, where the first save after a load made every cell's afresh. Only one that
// holds nothing of a lock but for a keyhole, as a record made here does, is kept.
void Cell::InitFromLoadedData(const Shared<SaveData_Cell>& data) {
    // Uses the board without a check, so Initialize must have run before the loaded data is
    // applied.
    if (data->m_exists_deathComponent && data->m_deathSaveData)
        m_board->AddDeathComponentToCell(this)->InitFromSave(data->m_deathSaveData, Object());
    // For example, data with m_isUnlocked set but no keyhole is not kept: SavesAs skips the lock
    // fields of such a cell, so the stray flag would be written out again in the next save.
    if (data->m_isKeyhole ||
        (!data->m_isUnlocked && data->m_keyedFogGroupIdName.empty() && data->m_keyObjectPrefabName.empty()))
        m_savedRecord = data;
    if (!data->m_isKeyhole)
        return;
    IsKeyhole = true;
    IsUnlocked = data->m_isUnlocked;
    KeyedFogGroupId = Globals::GetEnumValue<FogGroupID>(data->m_keyedFogGroupIdName);
    KeyObjectDefinition = MatchObjectDefinition::GetDefinition(data->m_keyObjectPrefabName);
    NoteSavedChange();
}

std::string Cell::ToString() const {
    return fmt::format("Cell: [{}, {}] ({})", m_xIndex, m_yIndex, m_occupant ? m_occupant->GetPrefabName() : "empty");
}
