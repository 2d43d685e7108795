#pragma once

#include "engine/prelude.h"
#include "match3/engine/engine_state.h"

namespace match3 {

// Checks what must hold whenever the running level's board has settled, for tests and soak runs.
class BoardAudit : public engine::Tracked {
public:
    // Nothing is being swapped or shuffled, and no round is running.
    static bool IsSettled();
    // One line for each thing that is wrong: a view that disagrees with the model, a match left
    // standing, or an empty cell that should have been refilled.
    static std::vector<std::string> FindProblems();

    // Checks at the end of every round of the running level, from now on.
    void Watch();

    int rounds = 0;
    std::vector<std::string> problems; // Of all those rounds.

private:
    void OnEngineStateChange(EngineState state);
};

} // namespace match3
