#pragma once

#include "engine/prelude.h"

namespace match3 {

// The view of a board's toy train.
class GridToyTrain : public Component {
public:
    // Collects the whole train.
    void UseSpoon() { Pending("match3: toy train"); }
};

} // namespace match3
