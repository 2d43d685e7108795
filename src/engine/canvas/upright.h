#pragma once

#include "engine/prelude.h"

namespace engine {

// Places its object elsewhere while the screen stands upright, where rows that stand side by side on a wide screen
// have no room beside each other: at `pos` from its anchor. It goes back to where the layout put it when the screen
// is wide again.
class UprightPlacement : public Component {
public:
    void Describe(Fields& fields) override;

    Vector2 pos;

private:
    void OnEnabled() override;
    void Place();

    std::optional<Vector2> m_wide; // where the layout put it
};

} // namespace engine
