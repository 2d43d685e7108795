#pragma once

#include "match3/engine/elimination/elim_element_cmd.h"

namespace match3 {

// A ticket flies to the train.
class ElimTicketCmd : public ElimElementCmd {
public:
    explicit ElimTicketCmd(Shared<ElementModel> element) : ElimElementCmd(std::move(element)) {
        Pending("match3: toy train");
    }
};

} // namespace match3
