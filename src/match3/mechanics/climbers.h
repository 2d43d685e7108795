#pragma once

#include "match3/engine/base_command.h"
#include "match3/mechanics/cell_views.h"

namespace match3 {

class ElementModel;

// A balloon at the head of its stream flies away, and counts for nothing.
class ExitClimberCmd : public BaseCommand {
public:
    explicit ExitClimberCmd(Ref<CellModel> cell) : m_climberCell(std::move(cell)) {}

    bool BlocksSwaps() const override { return true; }
    void Start() override;

private:
    Ref<CellModel> m_climberCell;
};

// A string of balloons rises by one cell, and the piece that was above them drops below the last.
class MoveClimberCmd : public BaseCommand {
public:
    static constexpr float ANIM_CLIMBER_MOVE_TIME = 0.933f;

    // The cell of the displaced piece, then those of the balloons from the top down.
    explicit MoveClimberCmd(const std::vector<Ref<CellModel>>& bubbleTargetChain);

    std::string ToString() const override { return "MoveClimberCmd"; }
    bool BlocksSwaps() const override { return true; }
    void Start() override;
    void Update(float deltaTime) override;
    void Done() override;

private:
    struct Link {
        Ref<CellModel> cell;
        CellViews views;
        Ref<CellModel> crossCell; // Beyond the teleporter or shaft that it has yet to jump.
    };

    void StartDrop();
    void StartRise(Link& climber, const Link& above);
    void CrossGaps();

    std::vector<Link> m_chain;
    float m_animTime = 0;
};

// Moves a piece and its cover one cell against the stream.
class ReverseMoveCmd : public BaseCommand {
public:
    ReverseMoveCmd(Ref<CellModel> fromCellModel, Ref<CellModel> toCellModel)
        : m_from(std::move(fromCellModel)), m_to(std::move(toCellModel)) {}

    void Start() override;
    void Update(float deltaTime) override;
    void Done() override;

private:
    Ref<CellModel> m_from;
    Ref<CellModel> m_to;
    float m_moveLengthCount = 0; // In cells.
};

} // namespace match3
