#pragma once

#include <array>

#include "core/wq/direction.h"
#include "match3/engine/elimination/elim_element_cmd.h"

namespace match3 {

class CellModel;
class RedCarpetAddition;
class RedCarpetMove;

// A broken roll lays carpet along its row, to both sides at once, until each meets a cell that takes none. A cell
// takes two steps: the even one begins its carpet, and the odd one shows the first half.
class ElimRedCarpetRollsCmd : public ElimElementCmd {
public:
    static constexpr float JUMP_ELEMENT_TIME = 1.0f / 7; // For one cell.

    using ElimElementCmd::ElimElementCmd;

    std::string ToString() const override { return "ElimRedCarpetRollsCmd"; }
    void Update(float deltaTime) override;

    static bool CanCarpet(const Ref<CellModel>& cell);
    // Lays or advances the carpet of one cell. Empty when the cell takes none.
    static Ref<RedCarpetAddition> CarpetAtCell(const Ref<CellModel>& cell, Direction dir, bool jump);

private:
    enum class State { Waiting, Rolling };

    struct Side {
        Direction direction;
        bool isDone = false;
        Ref<RedCarpetMove> roll;
        Ref<RedCarpetAddition> lastAddedAddition;
    };

    Ref<CellModel> CellOn(const Side& side, int distance) const;
    bool AreBothDone() const { return m_sides[0].isDone && m_sides[1].isDone; }
    void BeginRolling();
    void TakeStep();
    void AppendAdditionByStep(Side& side, int distance) const;
    void MoveRoll(Side& side, float distance) const;
    static void JumpElement(const Ref<CellModel>& cell, bool toLeft);

    State m_state = State::Waiting;
    float m_stateTime = 0;
    int m_elimStep = 0;
    std::array<Side, 2> m_sides{Side{Direction::Left}, Side{Direction::Right}};
};

} // namespace match3
