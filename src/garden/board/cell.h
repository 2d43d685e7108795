#pragma once

#include "core/pools/cache_obj_list.h"
#include "core/time/timer.h"
#include "engine/prelude.h"
#include "garden/board/fog_group_id.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {
class Picture;
class Sprite;
} // namespace engine

class Board;
class Component_FilledDeathColor;
class Component_FilledWithDeath;
class Component_FogArea;
class Component_KeyObject;
class Component_ProgressMeter;
class DrawnObject;
class MatchObjectDefinition;
class SaveData_Cell;

// One tile of the board: its neighbours, what stands on it, and whether it is alive. Cells are pooled, and their
// occupants change only through a MetaCell.
class Cell : public Component, public IPoolCacheObject {
public:
    static constexpr float k_deadingMeterTimout = 3;
    static inline bool m_onTufts = true;

    void Describe(Fields& fields) override;

    // From the template. Tufts go up, right, down, left.
    Ref<SceneObject> VerticalFaceLocator;
    Ref<SceneObject> VerticalFacePrefabOverride;
    std::vector<Ref<SceneObject>> TuftLocators;
    std::vector<Ref<SceneObject>> TuftPrefabs;
    Shared<engine::Picture> homeTileSprite;
    Shared<engine::Picture> defaultSprite;
    bool IsSticky = false;

    // Kept by the board
    Ref<Cell> m_left, m_right, m_up, m_down;
    bool IsOutterRingCell = false;

    // A keyhole takes only its key until it is unlocked.
    bool IsKeyhole = false;
    bool IsUnlocked = false;
    FogGroupID KeyedFogGroupId = FogGroupID::NONE;
    Shared<MatchObjectDefinition> KeyObjectDefinition;
    Ref<Component_KeyObject> KeyObjectSilhoutte;
    bool IsLockedKeyhole() const { return IsKeyhole && !IsUnlocked; }

    void Initialize(const Ref<Board>& board, int xIndex, int yIndex);
    // Places it in a grid of its own, without a board: a friend's camp.
    void SetIndex(int xIndex, int yIndex) {
        m_xIndex = xIndex;
        m_yIndex = yIndex;
        NoteSavedChange();
    }
    void InitHomeTileRender(bool inHomeArea);
    void InitWallsAndTufts(bool isHomeArea, bool show);
    void OnCacheInit() override {}
    void OnCacheReuse() override;
    void OnCacheRecycle() override;

    // Where it is
    int XIndex() const { return m_xIndex; }
    int YIndex() const { return m_yIndex; }
    Vector2Int Index() const { return {m_xIndex, m_yIndex}; }
    int XYID() const { return m_xIndex + 100000 * m_yIndex; }
    std::string UniqueCellID() const;
    Vector2 Center() const { return Object()->Position(); }
    float X() const { return Center().x; }
    float Y() const { return Center().y; }
    bool ContainsPoint(Vector2 point) const;
    // Left, right, up and down; those that are missing are empty.
    std::array<Ref<Cell>, 4> Neighbors() const { return {m_left, m_right, m_up, m_down}; }
    const Ref<engine::Sprite>& Renderer() const { return m_renderer; }

    // Fog
    FogGroupID FogGroup() const;
    bool Fogged() const { return FogGroup() != FogGroupID::NONE; }
    Ref<Component_FogArea> FogArea() const;

    // Occupants. A second object overlaps the first while it merges into it.
    const Ref<DrawnObject>& Occupant() const { return m_occupant; }
    const Ref<DrawnObject>& OverlapOccupant() const { return m_overlapOccupant; }
    bool Occupied() const { return static_cast<bool>(m_occupant); }
    bool OverlapOccupied() const { return static_cast<bool>(m_overlapOccupant); }
    bool EmptyAndAlive() const { return !m_occupant && !m_deathComponent; }
    bool HasAnyEmptyAdjacentLivingCells() const;
    bool CanBeOccupiedBy(const Ref<DrawnObject>& newOccupant) const;
    bool CanBeOverlapOccupiedBy(const Ref<DrawnObject>& newOccupant) const;
    bool OccupantsCanBePushedOutAndOccupiedBy(const Ref<DrawnObject>& pusher) const;
    // False, changing nothing, when the place is taken.
    bool SetOccupant(const Ref<DrawnObject>& newOccupant);
    bool SetOverlapOccupant(const Ref<DrawnObject>& newOccupant);
    // Dead land heals when its occupant leaves.
    void ClearOccupant();
    void ClearOverlapOccupant();

    // The marker on a cell that blocks a drop
    bool HighlightedRed() const { return m_marks && m_marks->m_redHighlight && m_marks->m_redHighlight->IsActive(); }
    void HighlightRed();
    void Unhighlight();

    // Merge partners. A claim marks an object as visited, which is what ends the search.
    void RecursiveFindMatches(const Shared<MatchObjectDefinition>& definition,
                              std::vector<Ref<DrawnObject>>& matchPartners, const Ref<DrawnObject>& requestor);
    void RecursiveFindMatches_NoReservation(const Shared<MatchObjectDefinition>& definition,
                                            std::vector<Ref<DrawnObject>>& matchPartners,
                                            const Ref<DrawnObject>& requestor,
                                            std::unordered_set<Ref<Cell>>& visitedCells);
    // For objects between cells, after Board::UpdateOffGridMatchLocations.
    void FindAvailableMatchesFor_OffGrid(const Ref<DrawnObject>& masterObject,
                                         std::vector<Ref<DrawnObject>>& matchPartners,
                                         const Ref<DrawnObject>& requesterToIgnore);
    void ClearOffGridMatchObjects() { m_offGridMatchObjects.clear(); }
    void AddOffGridMatchObject(const Ref<DrawnObject>& obj) { m_offGridMatchObjects.push_back(obj); }
    std::vector<Ref<DrawnObject>> GetOffGridObjectsAboveMe() const;

    // Death and revival
    Ref<Component_FilledWithDeath> DeathComponent() const { return m_deathComponent; }
    Ref<Component_FilledDeathColor> FillDeathColor;
    bool Dead() const;
    bool ShowDead() const;
    bool HasAnyLivingNeighbors() const;
    // For the board, which keeps the lists: gives the cell its death component, unless it has one.
    Ref<Component_FilledWithDeath> AttachDeathComponent();
    void AddDeadeningProgress(float percentTowardDead, int maxPossibleDeadLevel);
    void MakeDead(int deadLevel);
    void TryInstantHeal();
    // These tell whether there was dead land to heal.
    bool TryInfiniteHeal();
    bool TryInfiniteHealNeighbors();
    void TryAddFillDeathColor();
    void TryRemoveFillDeathColor();
    void TryShowDeadeningMeter();
    void TryDestroyDeadeningMeter();

    // The record of the last save while the cell would save the same; nothing changes a record once it is made.
    Shared<SaveData_Cell> GetSaveDataObject() const;
    // Counts the changes to what any cell saves, its place, its death, its keyhole or its fog, so that the board's
    // save can tell that none has changed since the last one. Whatever changes one of them notes it.
    static void NoteSavedChange() { ++s_savedChanges; }
    static unsigned SavedChanges() { return s_savedChanges; }
    // Asks for the memory of the record that the last save made, which the next compares with, for a pass over many.
    void PrefetchSavedRecord() const { __builtin_prefetch(m_savedRecord.Get()); }
    void InitFromLoadedData(const Shared<SaveData_Cell>& data);
    std::string ToString() const;

private:
    void OnCreated() override;
    void Update() override;

    bool InitWalls();
    bool InitTufts();
    bool RefusesAsKeyhole(const Ref<DrawnObject>& obj) const;
    void SetOccupant_TryKeyholeEffects();
    void TryRemovePendingKeyholeParticles();
    bool HoldsPartnerFor(const Shared<MatchObjectDefinition>& definition, const Ref<DrawnObject>& requestor) const;
    bool CheckForOffGridMatchPartners(const Ref<DrawnObject>& master, std::vector<Ref<DrawnObject>>& partners,
                                      const Ref<DrawnObject>& requesterToIgnore);
    void RecursiveFindMatches_OffGrid(const Ref<DrawnObject>& master, std::vector<Ref<DrawnObject>>& partners,
                                      const Ref<DrawnObject>& requesterToIgnore);
    void SetDeadeningMeter(const Ref<Component_ProgressMeter>& meter);
    void CellReturnedToLife();
    void CellReturnedToLife_NotifyNeighbor(const Ref<Cell>& neighbor);

    Ref<Board> m_board;
    int m_xIndex = 0;
    int m_yIndex = 0;
    Ref<DrawnObject> m_occupant;
    Ref<DrawnObject> m_overlapOccupant;
    std::vector<Ref<DrawnObject>> m_offGridMatchObjects;

    Ref<engine::Sprite> m_renderer;
    Color m_defaultRenderColor;
    Ref<SceneObject> m_wall;
    std::array<Ref<SceneObject>, 4> m_tufts;

    Ref<Component_FilledWithDeath> m_deathComponent;
    // What a cell holds only while it is marked: the red highlight of a drop that it blocks, a keyhole's particles
    // while its key is on its way, and the meter of land going dead. Few of a board's cells ever are, so it is made on
    // first need and then kept.
    struct Marks {
        Ref<SceneObject> m_redHighlight;
        Ref<SceneObject> m_pendingPlacementParticles;
        Ref<Component_ProgressMeter> m_deadeningMeter;
        Timer m_deadeningMeterTimeOutTimer{k_deadingMeterTimout};
    };
    Marks& GiveMarks() {
        if (!m_marks)
            m_marks = std::make_unique<Marks>();
        return *m_marks;
    }
    std::unique_ptr<Marks> m_marks;
    float m_deadeningProgressPercent = 0;
    // The last save's record, given again while the cell saves the same.
    mutable Shared<SaveData_Cell> m_savedRecord;
    static inline unsigned s_savedChanges = 0;

    Shared<SaveData_Cell> MakeSaveRecord() const;
};
