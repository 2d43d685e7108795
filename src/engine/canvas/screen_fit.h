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

// Draws its object smaller while it is wider or taller than its parent, as a card laid out for a wide screen is on an
// upright one, with `room` to spare at either side. Its own size stays what the layout says.
class ShrinkToFit : public Component {
public:
    void Describe(Fields& fields) override;

    float room = 48;

    // The scale at which something of `size` fits into `space`, beside `room` at the left and the right: 1 when it fits
    // as it is.
    static float ScaleToFit(Vector2 size, Vector2 space, float room);

private:
    void LateUpdate() override;
};

} // namespace engine
