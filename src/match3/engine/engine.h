#pragma once

#include <array>

#include "engine/prelude.h"
#include "match3/engine/commander.h"
#include "match3/engine/engine_state.h"
#include "match3/level/round_info.h"
#include "match3/model/grid_geometry.h"
#include "match3/model/types.h"

namespace match3 {

class CellModel;
class ElementModel;
class GridModel;

// The heart of a running level: it advances the board once per frame while a round runs.
class Engine : public Component {
public:
    inline static const std::array<Vector2, 4> SIDE_DIRECTIONS{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

    // Made on first use; it lives as long as the scene.
    static Ref<Engine> Instance();
    // Empty while there is none. The model asks this, since boards are also built outside the play scene.
    static const Ref<Engine>& Existing() { return s_instance; }

    Commander Commander_;
    RoundInfo Round;
    Event<EngineState> StateChangeEvent;

    bool IsStable() const { return m_isStable; }

    // Keeps the emptied cells of the range from receiving for that long.
    void SetCellRecvDelayTime(const GridRange& range, float seconds);
    // Exchanges the obstacles and the elements of two cells in the model.
    void SwapCell(const Ref<CellModel>& cell1, const Ref<CellModel>& cell2, bool obstacle, bool element);
    // The elements of a type that have a view and lie outside the active range. None stands for any colour.
    std::vector<Shared<ElementModel>> GetUnActiveCells(const GridModel& grid, ElementType type,
                                                       ElementColor color = ElementColor::None,
                                                       bool randomOrder = false,
                                                       int amount = std::numeric_limits<int>::max());

private:
    inline static Ref<Engine> s_instance;

    bool m_isStable = true;
};

} // namespace match3
