#pragma once

#include "match3/engine/elimination/elim_element_cmd.h"

namespace match3 {

// A hit on an endless well.
class ElimEndlessWallCmd : public BaseCommand {
public:
    explicit ElimEndlessWallCmd(const Shared<ElementModel>& /*element*/) { Pending("match3: endless wells"); }

    void Update(float) override { Done(); }
};

} // namespace match3
