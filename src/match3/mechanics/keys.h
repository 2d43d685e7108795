#pragma once

#include "match3/engine/elimination/elim_element_cmd.h"

namespace match3 {

// A key flies to its door.
class ElimKeyCmd : public ElimElementCmd {
public:
    explicit ElimKeyCmd(Shared<ElementModel> element) : ElimElementCmd(std::move(element)) { Pending("match3: keys"); }
};

} // namespace match3
