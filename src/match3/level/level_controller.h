#pragma once

#include "engine/prelude.h"

namespace match3 {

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
};

} // namespace match3
