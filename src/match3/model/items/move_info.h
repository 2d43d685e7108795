#pragma once

#include "engine/prelude.h"

namespace match3 {

class CellModel;

// What an element carries from one step of a fall into the next, so that the steps join into one smooth fall.
struct MoveInfo {
    Ref<CellModel> destCell;
    float lengthLeft = 0; // Cells left over when the last step ended in the middle of a frame.
    Vector2 moveEndDirection;
    float velocity = 0; // Cells per second; 0 at rest.

    void Reset() { *this = MoveInfo(); }
    void Clone(const MoveInfo& info) { *this = info; }
    // Whether the next step must start from the initial speed.
    bool HasInitialVelocity() const { return velocity == 0; }
    // Slows down to the other's speed.
    void CheckThenSyncVelocity(const MoveInfo& info) { velocity = std::min(velocity, info.velocity); }
    std::string ToString() const;
};

} // namespace match3
