#pragma once

#include "match3/engine/base_command.h"
#include "match3/engine/specials/blast_lane.h"

namespace match3 {

class Element;
class ElementModel;

// A big bomb with a striped piece or a square bomb: a cross that is three cells wide.
class ElimSquareStripedCmd : public BaseCommand {
public:
    // The first piece gives the centre.
    ElimSquareStripedCmd(const Shared<ElementModel>& element1, const Shared<ElementModel>& element2,
                         Ref<CellModel> jamSourceCell);
    explicit ElimSquareStripedCmd(GridPosition centre) : m_centre(centre) {}

    std::string ToString() const override { return "ElimSquareStripedCmd"; }
    void Start() override;
    void Update(float deltaTime) override;
    void Done() override;

private:
    // Three lanes side by side.
    struct Sweep {
        std::vector<BlastLane> lanes;
        int step = 0;
        bool isDone = false; // Both ends have left the active range, whatever blocked the lanes.
    };

    Sweep MakeSweep(Vector2 axis) const;
    void FormLinePiece(bool isHorizontal) const;
    void Advance(Sweep& sweep);
    bool ElimCellAt(GridPosition pos, Vector2 direction, const Ref<CellModel>& jamSourceCell) const;

    GridPosition m_centre;
    Ref<Element> m_view1;
    Ref<Element> m_view2;
    Ref<CellModel> m_jamSourceCell;
    Sweep m_rows;
    Sweep m_columns;
    bool m_hasBegun = false;
    float m_timeCount = 0;
};

} // namespace match3
