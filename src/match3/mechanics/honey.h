#pragma once

#include "match3/engine/elimination/elim_element_cmd.h"

namespace match3 {

// A broken honey jar splashes its row or column.
class SplashHoneyCmd : public BaseCommand {
public:
    explicit SplashHoneyCmd(const Shared<ElementModel>& /*element*/) { Pending("match3: honey"); }

    void Update(float) override { Done(); }
};

} // namespace match3
