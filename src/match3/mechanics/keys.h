#pragma once

#include "match3/engine/elimination/elim_element_cmd.h"

namespace match3 {

class ElementDoor;
class ElementKey;

// A key flies to the first door that still has a lock for it, and opens that.
class ElimKeyCmd : public ElimElementCmd {
public:
    using ElimElementCmd::ElimElementCmd;

    std::string ToString() const override { return "ElimKeyCmd"; }
    void Start() override;
    void Update(float deltaTime) override;

private:
    Ref<ElementKey> m_key;
    Ref<ElementDoor> m_door;
};

} // namespace match3
