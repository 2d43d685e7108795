#pragma once

#include "match3/engine/base_command.h"
#include "match3/model/grid_geometry.h"

namespace match3 {

class CellModel;
class Element;
class ElementModel;
class Obstacle;
class ObstacleModel;

// One step of a falling piece: down its stream, diagonally, out of a generator, or across a teleporter or shaft. The
// piece passes from cell to cell as its centre does, and never runs into the piece ahead. Its speed and the distance
// left over go on into its next step.
class MoveElementCmd : public BaseCommand {
public:
    // `generatorCell` is given only for a new piece.
    MoveElementCmd(Shared<ElementModel> elem, Vector2 direction, Ref<CellModel> targetCell,
                   Ref<CellModel> generatorCell);

    bool isGenCellArrived() const { return m_isGenCellArrived; }
    GridPosition currPos() const;
    Vector2 currViewPos() const;

    std::string ToString() const override { return "MoveElementCmd"; }
    // A moving piece keeps the direction that it set out in.
    void ChangeDirection(Vector2 /*newDirection*/) {}
    void Start() override;
    void Update(float deltaTime) override;
    void Done() override;

private:
    bool IsDiagonal() const { return m_direction.x != 0 && m_direction.y != 0; }
    void ResetMovingElement();
    void Advance(float distance);
    void UpdateNextPos();
    Vector2 FarSideOfGap() const;
    bool ChangePosition(Vector2 newPos);
    bool EnterCell(GridPosition pos);
    void PlaceViews(Vector2 position) const;
    void MaskMovingElement();
    void Land();

    Shared<ElementModel> m_elemModel;
    Ref<Element> m_elemView;
    Shared<ObstacleModel> m_obstacleModel; // Only one that travels with the piece.
    Ref<Obstacle> m_obstacleView;
    Vector2 m_direction;
    Ref<CellModel> m_originCell;
    Ref<CellModel> m_targetCell;
    Ref<CellModel> m_genCell; // Until the next way point is that cell.
    float m_acceleration;
    float m_maxSpeed;

    Vector2 m_nextPos{0};
    bool m_isCrossing = false; // The way point is the edge of a gap.
    bool m_isGenCellArrived;
    bool m_isMasked = false;
    float m_originalZ = 0;
};

} // namespace match3
