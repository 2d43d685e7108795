#pragma once

#include "match3/engine/elimination/elim_element_cmd.h"

namespace match3 {

// A hit on a button, which the others of its group share.
class ElimButtonElemCmd : public ElimElementCmd {
public:
    ElimButtonElemCmd(Shared<ElementModel> element, int /*targetIndex*/) : ElimElementCmd(std::move(element)) {
        Pending("match3: buttons");
    }
};

// A broken lock opens its chains.
class ElimLockCmd : public ElimElementCmd {
public:
    ElimLockCmd(Shared<ElementModel> element, int /*targetIndex*/) : ElimElementCmd(std::move(element)) {
        Pending("match3: locks");
    }
};

} // namespace match3
