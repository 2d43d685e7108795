#pragma once

#include "match3/engine/elimination/elim_element_cmd.h"

namespace match3 {

// A hit on an alternater.
class ElimAlternatorCmd : public ElimElementCmd {
public:
    ElimAlternatorCmd(Shared<ElementModel> element, int /*targetIndex*/) : ElimElementCmd(std::move(element)) {
        Pending("match3: alternaters");
    }
};

} // namespace match3
