#pragma once

#include "engine/prelude.h"

namespace engine {
class Renderer;
}

// Keeps a label that stands in the garden, such as a fog's sign with its progress bar, out of the HUD's way: while any
// part of it would be drawn under one of the HUD's controls, it is not drawn at all, and it shows again once the view
// has moved it clear. Whatever else hides or shows its parts is left alone.
class KeepClearOfHud : public Component {
public:
    void Describe(Fields& fields) override;
    bool IsHidden() const { return !m_hidden.empty(); }

private:
    void LateUpdate() override;
    void OnDisabled() override;
    void Reveal();

    std::vector<Ref<engine::Renderer>> m_hidden;
};
