#pragma once

#include "match3/engine/elimination/elim_element_cmd.h"
#include "match3/model/types.h"

namespace match3 {

// An umbrella takes a colour, and bursts when it has all.
class ElimUmbrellaCmd : public BaseCommand {
public:
    ElimUmbrellaCmd(const Shared<ElementModel>& /*element*/, ElementColor /*sideElimColor*/, int /*targetIndex*/) {
        Pending("match3: umbrellas");
    }

    void Update(float) override { Done(); }
};

} // namespace match3
