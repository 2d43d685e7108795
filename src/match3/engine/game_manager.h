#pragma once

#include "game/game.h"
#include "platform/common/singleton.h"

namespace match3 {

class CellModel;

// The scene-level manager of the match-3 mode.
class GameManager : public Qelm::Singleton<GameManager> {
public:
    // PlayScene while a match-3 level is played.
    SceneID CurrSceneType = SceneID::APP_LOADER;
    using ConveyorArrows = engine::OrderedMap<Ref<CellModel>, Vector2>;

    // The arrows to draw: the first and last cell of each belt of the grid built last, with the direction of travel.
    ConveyorArrows ConveyorArrowDic;
};

} // namespace match3
