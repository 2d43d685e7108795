#pragma once

#include <map>
#include <vector>

#include "match3/model/items/addition_model.h"
#include "match3/model/items/collection_model.h"
#include "match3/model/items/element_model.h"
#include "match3/model/items/fixtures.h"
#include "match3/model/items/obstacle_model.h"

namespace match3 {

class GridModel;
struct CellConfig;

// One cell of a board: its layers, its place in a falling stream, and every rule that the engine asks of it.
// The grid owns its cells; everything else holds a Ref<CellModel>. Rules are worked out on demand and never fail.
class CellModel : public engine::Tracked {
public:
    CellModel(int row, int col, const CellConfig& conf, Ref<GridModel> grid);

    const int row;
    const int col;
    GridPosition Pos() const { return {row, col}; }

    bool isShaft; // Holds nothing; streams pass through it.
    bool isExit;  // Exitable pieces leave the board here.
    bool IsFill;  // Under water.
    int cameraMoveToId;
    int cameraTarget;

    // The layers, from the bottom up

    Shared<Conveyor> Conveyor_;
    Shared<DyeRug> DyeRug_;
    Shared<RoadNodeModel> RoadNodeModel_;
    Shared<CollectionModel> CollectionModel_;
    const Shared<AdditionModel>& Addition() const { return m_addition; }
    // Taking the addition away also releases the collection under it.
    void SetAddition(Shared<AdditionModel> addition);
    bool HasJam;
    Shared<ElementModel> Element; // A large piece is held by every cell that it covers.
    Shared<ObstacleModel> Obstacle;
    Shared<CurtainModel> Curtain;
    MouseState MouseState_ = MouseState::Empty;

    bool HasElement() const { return static_cast<bool>(Element); }
    bool HasElement(ElementType type) const { return Element && Element->Type == type; }
    bool HasObstacle() const { return static_cast<bool>(Obstacle); }
    bool HasAddition() const { return static_cast<bool>(m_addition); }
    bool HasCollection() const { return static_cast<bool>(CollectionModel_); }
    bool HasConveyor() const { return static_cast<bool>(Conveyor_); }
    bool HasRoadNode() const { return static_cast<bool>(RoadNodeModel_); }
    bool HasDyeRug() const { return static_cast<bool>(DyeRug_); }
    bool HasCurtain() const { return static_cast<bool>(Curtain); }
    bool HasClosedCurtain() const { return Curtain && !Curtain->isOpen; }
    bool HasBackground() const { return HasConveyor() || HasDyeRug(); }
    bool HasBubble() const { return Obstacle && Obstacle->Type == ObstacleType::Bubble; }
    bool HasChain() const { return Obstacle && Obstacle->Type == ObstacleType::Chain; }
    bool HasMice() const { return CollectionModel_ && CollectionModel_->Type == CollectionType::Mice; }
    bool HasComplexElement() const { return Element && Element->IsComplex(); }
    bool HasTriggerableBomb() const;
    bool HasStableElement() const { return Element && !Element->isMoving && !Element->IsElimLocked(); }
    bool IsCellInCurtainLeftCornor() const { return Curtain && Curtain->Position() == Pos(); }
    bool IsBigElementCellAnchor() const { return Element && Element->IsRanged() && Element->Position() == Pos(); }
    bool HasBigElementCellAndNotAnchor() const {
        return Element && Element->IsRanged() && Element->Position() != Pos();
    }

    // Changing the layers

    // Also closes the cell to falling pieces; ReplaceElement leaves the mode alone.
    void AddElement(Shared<ElementModel> element);
    void ReplaceElement(Shared<ElementModel> element) { Element = std::move(element); }
    // Also opens the cell, unless it waits for a piece in flight.
    void RemoveElement();
    void DestroyElement();
    // Takes the element away if it is dead, leaving the mode alone.
    void OnEliminateElement();
    void AddObstacle(Shared<ObstacleModel> obstacle) { Obstacle = std::move(obstacle); }
    void RemoveObstacle() { Obstacle = nullptr; }
    void BreakObstacle();
    void CrushAddition();
    // Adds to an addition of the same type or replaces another. Returns the addition that was there before.
    Shared<AdditionModel> AddAddition(AdditionType type, int hp);
    void ReleaseCollection();

    // Streams

    Vector2 direction;    // Gravity: where the cell's piece falls to. Zero for a shaft.
    Vector2 rawDirection; // Gravity out of the water.
    Vector2 InDirection;  // How a stream enters after passing shafts.
    Ref<CellModel> root;
    Ref<CellModel> prev;
    Ref<CellModel> next;
    std::vector<Ref<CellModel>> sidePrevs;
    int posWeight = 0; // The distance from the stream's tail.
    const int GeneratorId;
    bool generatorEnable = false;
    const int TeleporterId;    // An odd id is an entrance, the even id after it its exit.
    bool hasSoundFlag = false; // Set when the cell is emptied; the next piece through it lands with a sound.

    void ChangeDirection(Vector2 gravity) { direction = gravity; }
    bool HasGenerator() const { return GeneratorId != -1; }
    bool IsTeleporter() const { return TeleporterId > 0; }
    bool IsInTeleporter() const { return IsTeleporter() && TeleporterId % 2 == 1; }
    bool IsOutTeleporter() const { return IsTeleporter() && TeleporterId % 2 == 0; }
    bool HasValidDirectionTobeSlideBy(const Ref<CellModel>& other) const;
    // Whether something downstream still waits for this cell's piece.
    bool NeedMoveElementToNextCell() const;
    bool HasConveyorInPreCell() const;

    // Receiving falling pieces. Lockers are added and removed in pairs.

    CellReceiveMode Mode = CellReceiveMode::Allowable;
    void ForbidToReceive() { Mode = CellReceiveMode::Forbidden; }
    void AllowToReceive() { Mode = CellReceiveMode::Allowable; }
    void WaitToReceive() { Mode = CellReceiveMode::Waiting; }
    void ResetCellReceiveModeOnStable();
    bool IsForbidReceive() const { return Mode == CellReceiveMode::Forbidden; }
    bool IsWaitReceive() const { return Mode == CellReceiveMode::Waiting; }
    bool IsAllowReceive() const { return Mode == CellReceiveMode::Allowable && !IsReciveLocked(); }
    void AddOneRecieveLocker() { ++m_receiveLockCount; }
    void RemoveOneRecieveLocker() { --m_receiveLockCount; }
    bool IsReciveLocked() const { return m_receiveLockCount > 0; }
    void AddOneDropLocker() { ++m_dropLockCount; }
    void RemoveOneDropLocker() { --m_dropLockCount; }
    bool IsDropLocked() const { return m_dropLockCount > 0; }

    // Rules

    // No shaft, and not waiting out a receive delay.
    bool IsAvailable() const { return !isShaft && !HasReceiveDelay(); }
    bool IsAvailableByRedCarpet() const { return !isShaft; }
    bool IsEmpty() const { return !Obstacle && !Element && IsAvailable(); }
    bool IsCompletelyEmpty() const { return !m_addition && IsEmpty(); }

    bool IsSwappable() const;
    bool IsSwapingCell() const;
    bool CanShuffle() const;
    bool Moveable() const;
    bool IsBlockMove() const;
    bool IsBlockConveyor() const;
    bool Reverse() const { return Obstacle && Obstacle->IsReverse(); }

    ElementColor ShowedColor() const;
    ElementColor ShowedJellyColor() const;
    bool Matchable() const { return HasStableElement() && Eliminateable(); }
    bool CanMatch(ElementColor color) const;
    bool Eliminateable() const;
    bool Explodeable() const { return Element && Element->IsElimByBomb() && IsAvailable(); }
    bool SideEliminateable() const { return Element && Element->IsSideElimByMatch() && IsAvailable(); }
    bool IsCrushable() const { return m_addition && IsAvailable(); }
    bool IsElimByMatch() const;
    bool IsElimByBomb() const;
    bool IsSideElimByPoint() const;
    bool IsSideElimByMatch() const;
    bool IsBlockStripedBomb() const;
    bool CanElimateToDead() const;
    bool CanCellFormComplex() const;
    bool CanDelayFormComplex() const;
    // Ranks special pieces; 0 for anything else.
    int Weight() const;

    bool CanHoney() const { return !m_addition && AcceptsSpread(); }
    bool CanJam() const { return !HasJam && AcceptsSpread(); }
    bool HoneyJarTarget() const;
    bool FlyMobTarget() const { return HoneyJarTarget(); }
    bool CanBubbled() const;
    // A working generator at the head of a stream, where bubbles burst.
    bool CanBreakBubble() const { return !prev && HasGenerator() && generatorEnable; }
    bool CanHideMice() const { return HasElement(ElementType::MiceBox) && !Element->IsDead(); }
    bool CanHideNewMice() const { return CanHideMice() && !HasMice() && MouseState_ != MouseState::MouseMoving; }
    bool CanUseProp(PropsType prop) const;

    // Filters for the engine's searches

    static bool VerifySwapable(const Ref<CellModel>& cell) { return cell->IsSwappable(); }
    static bool VerifyMatchable(const Ref<CellModel>& cell) { return cell->Matchable(); }
    static bool VerifyMoveable(const Ref<CellModel>& cell) { return cell->Moveable(); }
    static bool VerifyEliminateable(const Ref<CellModel>& cell) { return cell->Eliminateable(); }
    static bool VerifySideEliminateable(const Ref<CellModel>& cell) { return cell->SideEliminateable(); }
    static bool VerifyBubbleWrapped(const Ref<CellModel>& cell) { return cell->CanBubbled(); }
    static bool VerifyHasDyeRug(const Ref<CellModel>& cell) { return cell->HasDyeRug() && cell->IsAvailable(); }
    static bool VerifyHasConveyor(const Ref<CellModel>& cell) { return cell->HasConveyor() && cell->IsAvailable(); }
    static bool VerifySpawnPopcorn(const Ref<CellModel>& cell);
    static bool VerifySpawnPopcornMarkedJelly(const Ref<CellModel>& cell);

    // Locks shared by all cells. An effect enters what it is about to touch, and takes it out when it ends.

    inline static std::vector<int> rowLockedListByBomb;
    inline static std::vector<int> colLockedListByBomb;
    inline static std::vector<ElementColor> colorLockedListByBomb;
    inline static std::map<GridPosition, int> cellLockedDicByBomb; // To the blast's radius.
    inline static std::vector<GridPosition> cellLockedListByReplace;
    static void ClearBombLockSwapable();

    bool IsCellLockedThisFrameByReplace() const;
    bool IsCellLockedThisFrameByBomb() const;
    bool IsCellLockedToEngineThisFrame() const;
    bool IsCellLockedPlayerSwapThisFrame() const;

private:
    bool HasReceiveDelay() const;
    bool IsHiddenByCurtain() const;
    bool AcceptsSpread() const;
    bool CanPopInto(ElementType type) const;
    bool HasRestlessElement() const { return Element && (Element->IsDead() || Element->isMoving); }
    bool TopLayerAccepts(PropsType prop) const;

    Ref<GridModel> m_grid;
    Shared<AdditionModel> m_addition;
    int m_dropLockCount = 0;
    int m_receiveLockCount = 0;
};

} // namespace match3
