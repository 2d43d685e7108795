#pragma once

#include "match3/engine/elimination/elim_element_cmd.h"

namespace match3 {

// A hit on an alternater, which a shut one shrugs off.
class ElimAlternatorCmd : public ElimElementCmd {
public:
    ElimAlternatorCmd(Shared<ElementModel> element, int /*targetIndex*/) : ElimElementCmd(std::move(element)) {}

    void Start() override;
};

} // namespace match3
