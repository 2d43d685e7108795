#pragma once

#include "match3/engine/elimination/elim_element_cmd.h"

namespace match3 {

// A roll lays its carpet.
class ElimRedCarpetRollsCmd : public ElimElementCmd {
public:
    explicit ElimRedCarpetRollsCmd(Shared<ElementModel> element) : ElimElementCmd(std::move(element)) {
        Pending("match3: red carpets");
    }
};

} // namespace match3
