#pragma once

#include "engine/prelude.h"

namespace match3 {

class CellModel;
class Grid;
class LevelModel;

// `JammingTime` is the bonus phase of a level that is won.
enum class LevelPlayStep { None, Start, Playing, JammingTime, Ended };

// The hub of a running match-3 level.
class LevelController : public Component {
public:
    // Empty outside a level.
    static Ref<LevelController> Current();
    // The match-3 level that the player has reached.
    static int CurrentLevel();

    LevelPlayStep PlayStep = LevelPlayStep::None;
    Shared<LevelModel> Level;
    float BoardScale = 1;

    // The swap that is being played.
    bool isSwapping = false;
    Ref<CellModel> SwapActiveCell;
    Ref<CellModel> SwapPassiveCell;

    // The board view of the current grid.
    Ref<Grid> CurrGridView() const;
    // Scores, animates and removes the current grid's `cleanCollections`.
    void CleanCollection();
    // Whether the goals inside the active range are complete.
    bool TargetCompeleteCurrentScreen() const;
};

} // namespace match3
