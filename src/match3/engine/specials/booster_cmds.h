#pragma once

#include "match3/engine/elimination/strike_cell_cmd.h"

// The commands of the boosters that the player aims at the board.
namespace match3 {

// The spoon swings, and then smashes its cell layer by layer.
class UseSpoonCmd : public StrikeCellCmd {
public:
    explicit UseSpoonCmd(Ref<CellModel> cell) : StrikeCellCmd(std::move(cell), ElimSource::Spoon) {}

    std::string ToString() const override { return "UseSpoonCmd"; }
    void Start() override;
    void Update(float deltaTime) override;
    void Done() override;

private:
    void MarkLayers() override;

    float m_delay = 0.79f; // Until the strike.
};

// The brush sweeps the row and the column of its cell.
class UseBrushCmd : public BaseCommand {
public:
    explicit UseBrushCmd(Ref<CellModel> cell) : m_targetCell(std::move(cell)) {}

    std::string ToString() const override { return "UseBrushCmd"; }
    void Start() override;
    void Update(float deltaTime) override;

private:
    Ref<CellModel> m_targetCell;
    float m_doneTimer = 0;
    bool m_hasSwept = false;
};

// The glove exchanges two pieces, whether or not they match. If one of them has left its cell by then, nothing moves.
class UseGloveCmd : public BaseCommand {
public:
    UseGloveCmd(const Ref<CellModel>& cell1, const Ref<CellModel>& cell2);

    std::string ToString() const override { return "UseGloveCmd"; }
    void Start() override;
    void Update(float deltaTime) override;
    void Done() override;

private:
    enum class Stage { Reaching, Moving, Finished };

    Vector2 SwapDirection() const;
    bool HoldsBothPieces() const;
    void ShowMove() const;
    void SwapCell() const;

    std::array<Ref<CellModel>, 2> m_cells;
    std::array<Shared<ElementModel>, 2> m_pieces;
    Stage m_stage = Stage::Reaching;
    float m_doneTimer = 0;
};

// Any other booster. Only the colour bomb has an effect through it.
class UsePropsCmd : public BaseCommand {
public:
    UsePropsCmd(Ref<CellModel> target, PropsType propType);

    std::string ToString() const override { return "UsePropsCmd"; }
    void Start() override;
    void Update(float deltaTime) override;

private:
    Ref<CellModel> m_target;
    PropsType m_propType;
    float m_delay;
};

} // namespace match3
