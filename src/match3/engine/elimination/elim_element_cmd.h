#pragma once

#include "match3/engine/base_command.h"

namespace match3 {

class Element;
class ElementModel;

// Shows one hit on an element, and holds its cells shut for a moment if that emptied them. It lasts one frame.
class ElimElementCmd : public BaseCommand {
public:
    explicit ElimElementCmd(Shared<ElementModel> element);

    std::string ToString() const override { return "ElimElementCmd"; }
    void Start() override;
    void Update(float) override { Done(); }

protected:
    Shared<ElementModel> m_element;
    Ref<Element> m_view; // May be missing.
};

// The end of a piece that grants moves. They count at once, while the piece flies to the counter.
class ElimAddStepElemCmd : public ElimElementCmd {
public:
    explicit ElimAddStepElemCmd(Shared<ElementModel> element);

    std::string ToString() const override { return "ElimAddStepElemCmd"; }
    void Update(float deltaTime) override;
    void Done() override;

private:
    void StartFly();
    static void UpdateMoveDisplay();

    Vector3 m_originWorldPos{0};
};

} // namespace match3
