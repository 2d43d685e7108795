#pragma once

#include "match3/model/config/layer_configs.h"
#include "match3/model/items/item_model.h"

// The small things that are built into a board: walls, curtains, belts, rugs, roads and nozzles.
namespace match3 {

// A wall between two cells. Its keys are doubled coordinates: (2r + 1, 2c) is the wall above the cell (r, c), and
// (2r, 2c + 1) the wall to its right.
class BorderModel : public engine::SharedObject {
public:
    BorderModel(int key1, int key2, const BorderConfig& config)
        : key1(key1), key2(key2), Hp(config.hp), m_isSteady(config.isSteady) {}

    const int key1;
    const int key2;
    int Hp;

    bool IsSteady() const { return m_isSteady; }
    bool CanRemove() const { return !m_isSteady && Hp < 1; }

private:
    bool m_isSteady;
};

// A curtain over the 3 x 3 cells from its anchor.
class CurtainModel : public ItemModel {
public:
    CurtainModel(const CurtainConfig& config, int row, int col);

    bool isOpen;
};

// How a chain's view is to show a hit.
struct ChainAnimInfo {
    Direction direction = Direction::None;
    bool breakAnim = false;
};

// One piece of a conveyor belt.
class Conveyor : public engine::SharedObject {
public:
    Conveyor(Vector2 outDirection, Vector2 inDirection, int teleInId, int teleOutId)
        : inDirection(inDirection), outDirection(outDirection), teleInId(teleInId), teleOutId(teleOutId) {}
    explicit Conveyor(const ConveyorConfig& config)
        : Conveyor(config.outDirection, config.inDirection, config.teleInId, config.teleOutId) {}

    int id = -1; // Its belt.
    Vector2 inDirection;
    Vector2 outDirection;
    int teleInId; // Above 0: pieces leave here, and come out where `teleOutId` is the same.
    int teleOutId;
    GridPosition Pos;
    bool IsLowered = false; // A teleport piece that passes under a neighbouring belt.

    void SetPosition(int row, int col) { Pos = {row, col}; }
    bool IsTeleIn() const { return teleInId > 0; }
    bool IsTeleOut() const { return teleOutId > 0; }
    bool HasTele() const { return IsTeleIn() || IsTeleOut(); }
    bool IsTurn() const;
    bool IsClockWise() const { return outDirection.x * inDirection.y - outDirection.y * inDirection.x > 0; }

    static std::string GetConveyorViewResource(bool isTurn) { return isTurn ? "ConveyorTurn" : "ConveyorForward"; }
    std::string ToString() const;
};

// A rug that dyes the piece on it.
class DyeRug : public engine::SharedObject {
public:
    explicit DyeRug(ElementColor color) : color(color) {}
    explicit DyeRug(const DyeRugConfig& config) : color(config.color) {}

    GridPosition pos;
    ElementColor color;

    void SetPosition(int row, int col) { pos = {row, col}; }
    std::string ToString() const;
};

// One cell of the road of a fairy or a toy train.
class RoadNodeModel : public ItemModel {
public:
    using NextRoadNodeDirection = match3::NextRoadNodeDirection;

    RoadNodeModel(const RoadNodeConfig& config, int cameraMoveToId)
        : entrySide(config.entrySide), exitSide(config.exitSide), cameraMoveToId(cameraMoveToId) {}

    NextRoadNodeDirection entrySide;
    NextRoadNodeDirection exitSide;
    int cameraMoveToId;

    // GridPosition::invalid where the road ends.
    GridPosition NextGridPos() const { return Neighbour(exitSide); }
    GridPosition PreGridPos() const { return Neighbour(entrySide); }

    static NextRoadNodeDirection GetReverseDirection(NextRoadNodeDirection direction);
    static bool IsReverseDirection(NextRoadNodeDirection d1, NextRoadNodeDirection d2);

    std::string Name() const override;
    std::string ToString() const override { return Name(); }

private:
    GridPosition Neighbour(NextRoadNodeDirection side) const;
};

// A bubble nozzle that stands outside the cells.
class OutBubbleNozzleModel : public ItemModel {
public:
    explicit OutBubbleNozzleModel(const OutBubbleNozzleConfig& conf);

    Vector2 direction;

    // The cell that it faces.
    GridPosition targetPos() const;
    std::string Name() const override;
    std::string ToString() const override { return Name(); }
};

} // namespace match3
