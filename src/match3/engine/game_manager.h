#pragma once

#include "platform/common/singleton.h"

namespace match3 {

class CellModel;

// The scene-level manager of the match-3 mode.
class GameManager : public Qelm::Singleton<GameManager> {
public:
    using ConveyorArrows = engine::OrderedMap<Ref<CellModel>, Vector2>;

    // The arrows to draw: the first and last cell of each belt of the grid built last, with the direction of travel.
    ConveyorArrows ConveyorArrowDic;
};

} // namespace match3
