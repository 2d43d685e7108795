#pragma once

#include "match3/engine/base_command.h"

namespace match3 {

class CellModel;
class ElementModel;

// A hit on a lamp switches it on for good. When all are on, they go out in rings around the last one.
class ElimLampCmd : public BaseCommand {
public:
    explicit ElimLampCmd(Shared<ElementModel> element) : m_element(std::move(element)) {}

    std::string ToString() const override { return "ElimLampCmd"; }
    void Start() override;
    void Update(float deltaTime) override;

private:
    bool AllLampOpen();
    void CollectAllLamps();

    Shared<ElementModel> m_element;
    std::vector<Ref<CellModel>> m_lampCells;
    float m_delay = 0;
};

} // namespace match3
