#pragma once

#include "engine/prelude.h"

namespace match3 {

class CellModel;

// The base of the rules that rank cells as targets for fish, planes and fireworks.
class TargetFinder : public engine::SharedObject {
public:
    static constexpr int FORCED_TARGET = 1000;
    static constexpr int COLLECT_TARGET = 900;
    static constexpr int SPRAW_JAM = 900;
    static constexpr int FIND_TOYS = 900;
    static constexpr int OBSTALCES_OVER_MUSICNOTE = 900;
    static constexpr int CELL_TOWARDS_MUSICNOTE_EXIT = 900;
    static constexpr int REACH_LOLLIPOP = 900;
    static constexpr int DOOR_KEY = 900;
    static constexpr int TRAIN_TICKET = 900;
    static constexpr int LAWNMOWER_JELLY = 900;
    static constexpr int DEFAULT_CERTAIN_ITEMS = 500;
    static constexpr int DEFAULT_TARGET = 400;

    int Priority = 0;

    // Runs before each search.
    virtual void Setup() {}
    // -1 when the cell is no target.
    virtual int GetCellPriority(const Ref<CellModel>& /*cell*/, const Ref<CellModel>& /*fishCell*/) { return -1; }
};

} // namespace match3
