#pragma once

#include "match3/engine/elimination/elim_element_cmd.h"

namespace match3 {

// A lamp is lit; when all are, they are collected.
class ElimLampCmd : public BaseCommand {
public:
    explicit ElimLampCmd(const Shared<ElementModel>& /*element*/) { Pending("match3: lamps"); }

    void Update(float) override { Done(); }
};

} // namespace match3
