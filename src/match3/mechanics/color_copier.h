#pragma once

#include "match3/engine/elimination/elim_element_cmd.h"
#include "match3/model/types.h"

namespace match3 {

class CellModel;

// A colour copier becomes a jelly of the colour matched beside it.
class ConvertColorCopierCmd : public BaseCommand {
public:
    ConvertColorCopierCmd(const Ref<CellModel>& /*cell*/, ElementColor /*color*/) { Pending("match3: colour copiers"); }

    void Update(float) override { Done(); }
};

} // namespace match3
