#pragma once

#include "match3/engine/elimination/elim_element_cmd.h"

namespace match3 {

class CellModel;
class TargetFinder;

// A hit on a firework, whose last one launches its missiles.
class ElimFireWorkCmd : public ElimElementCmd {
public:
    ElimFireWorkCmd(Shared<ElementModel> element, const std::vector<Shared<TargetFinder>>& /*finders*/)
        : ElimElementCmd(std::move(element)) {
        Pending("match3: fireworks");
    }

    // Whether a missile may aim at the cell.
    static bool VerifyFireWorkTargetFilter(const Ref<CellModel>& cell);
};

} // namespace match3
