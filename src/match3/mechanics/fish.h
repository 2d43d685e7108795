#pragma once

#include "match3/engine/elimination/elim_element_cmd.h"

namespace match3 {

class TargetFinder;

// A fish swims to a target and hits it.
class ElimFishCmd : public BaseCommand {
public:
    ElimFishCmd(const Shared<ElementModel>& /*element*/, const std::vector<Shared<TargetFinder>>& /*finders*/) {
        Pending("match3: fish");
    }

    void Update(float) override { Done(); }
};

} // namespace match3
