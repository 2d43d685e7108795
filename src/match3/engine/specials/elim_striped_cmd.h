#pragma once

#include <set>

#include "match3/engine/base_command.h"
#include "match3/engine/specials/blast_lane.h"
#include "match3/model/types.h"

namespace match3 {

class Element;
class ElementModel;

// A blast along a row, a column or both, which runs outward one cell a step. While it lives, the player can swap
// nothing in its row and column.
class ElimStripedCmd : public BaseCommand {
public:
    explicit ElimStripedCmd(Shared<ElementModel> element);
    // Without a piece.
    ElimStripedCmd(GridPosition centre, BombType bombType, ElementColor bombColor = ElementColor::None,
                   const Ref<CellModel>& jamSourceCell = nullptr);

    std::string ToString() const override { return "ElimStripedCmd"; }
    void Start() override;
    void Update(float deltaTime) override;
    void Done() override;

protected:
    GridPosition m_centre;
    BombType m_bombType;
    ElementColor m_hColor;
    ElementColor m_vColor;
    float m_timeCount = 0;

private:
    bool SparesOwnPiece() const;
    void PlayElementEffect();
    void PlayBombEffect() const;
    void ElimCurrStep();
    bool ElimCellAt(GridPosition pos, Vector2 direction, const Ref<CellModel>& jamSourceCell);

    Shared<ElementModel> m_element;
    Ref<Element> m_view;
    Ref<CellModel> m_jamSourceCell;
    std::vector<BlastLane> m_lanes;
    std::set<GridPosition> m_elimCheck; // The cells that it has hit.
    int m_elimStep = 0;
    bool m_elimDone = false;
    float m_bombEffectDelay = 0; // A magic mirror pauses first.
};

// Two striped pieces merge, and go off as a cross at the first.
class ElimStripedStripedCmd : public ElimStripedCmd {
public:
    ElimStripedStripedCmd(const Shared<ElementModel>& element1, const Shared<ElementModel>& element2);

    std::string ToString() const override { return "ElimStripedStripedCmd"; }
    void Start() override;
    void Update(float deltaTime) override;
    void Done() override;

private:
    Ref<Element> m_view2;
    bool m_isCombineDone = false;
};

} // namespace match3
