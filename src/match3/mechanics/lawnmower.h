#pragma once

#include "match3/engine/elimination/elim_element_cmd.h"

namespace match3 {

// A full lawnmower drives across the board.
class TriggerLawnmowerCmd : public BaseCommand {
public:
    explicit TriggerLawnmowerCmd(const Shared<ElementModel>& /*element*/) { Pending("match3: lawnmowers"); }

    void Update(float) override { Done(); }
};

} // namespace match3
