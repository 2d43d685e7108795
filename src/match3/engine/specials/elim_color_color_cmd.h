#pragma once

#include "match3/engine/base_command.h"
#include "match3/model/grid_geometry.h"

namespace match3 {

class CellModel;
class Element;
class ElementModel;
struct MatchInfo;

// Clears the whole board in square rings that spread from one cell. All cells refill at about the same moment.
class ElimColorColorCmd : public BaseCommand {
public:
    // Two colour bombs; the rings start from the first.
    ElimColorColorCmd(const Shared<ElementModel>& colorElem1, const Shared<ElementModel>& colorElem2);
    // A big bomb of 2 x 2 cells.
    explicit ElimColorColorCmd(const Shared<ElementModel>& model);
    // A match of magic mirrors, which is quicker.
    explicit ElimColorColorCmd(Shared<MatchInfo> info);

    std::string ToString() const override { return "ElimColorColorCmd"; }
    void Start() override;
    void Update(float deltaTime) override;
    void Done() override;

private:
    bool UpdateOpening();
    void EliminateRing(int ring) const;

    Shared<MatchInfo> m_info;
    GridPosition m_origin;
    Vector3 m_effectCentre;
    Ref<Element> m_colorView1;
    Ref<Element> m_colorView2;
    Ref<CellModel> m_jamSourceCell;
    int m_elimRange = 0; // The next ring.
    int m_maxRange = 0;
    bool m_isElimStart = false;
    bool m_hasShake = false;
    float m_timeCount = 0;
};

} // namespace match3
