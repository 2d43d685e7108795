#pragma once

#include <map>

#include "engine/prelude.h"
#include "match3/model/grid_geometry.h"
#include "match3/model/types.h"

namespace engine {
class Rig;
}

namespace match3 {

class CellModel;
class ElementModel;
class GridModel;

// One piece of a coloured chain: on a cell, or the link between two. It hides itself once it has broken.
class ChainView : public Component {
public:
    void Describe(Fields& fields) override;

    // `turn` stands it upright; `connected` makes it a link.
    void Init(ElementColor color, bool turn, bool connected);
    void PlayStillAnim();
    void PlayShakeAnim(bool left);
    void PlayBreakAnim(bool left);
    // Shakes the piece on the cell and its links, but for the one from which the carpet came.
    void ShowJump(bool toLeft, float jumpHeightScale, GridPosition pos);

private:
    bool IsBreaking() const;

    Ref<engine::Rig> m_anim;
    Ref<engine::Rig> m_breakAnim;
    int m_type = 0; // As in its clips' names: 1 for a link, 2 for a piece on a cell.
};

// Finds which chains each lock holds and draws them. A chain's hit points become the number of its locks.
class ChainController {
public:
    using Cells = engine::OrderedSet<Ref<CellModel>>;

    void Init(const Shared<GridModel>& grid, const Ref<SceneObject>& parent);

    Cells GetConnectedObstacles(const Shared<ElementModel>& lock) const { return m_lockChainMap.Get(lock); }
    // The link between two cells, or with one cell twice the piece on it.
    Ref<ChainView> GetChainViewByPos(GridPosition a, GridPosition b) const;
    static GridPosition GetChainKey(GridPosition a, GridPosition b) { return a.Add(b.row, b.col); }
    static bool VerifyChainObstacle(const Ref<CellModel>& cell);

private:
    void FollowChain(GridPosition from, int startDirection, ElementColor color, Cells& held);
    void CreateView(GridPosition a, GridPosition b, ElementColor color, bool turn);

    Shared<GridModel> m_grid;
    Ref<SceneObject> m_chainParent;
    std::map<GridPosition, Ref<ChainView>> m_chainViews;
    engine::OrderedMap<Shared<ElementModel>, Cells> m_lockChainMap;
};

} // namespace match3
