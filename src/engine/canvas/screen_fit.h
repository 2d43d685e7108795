#pragma once

#include "engine/prelude.h"

#include <span>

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

// Draws its object smaller about its middle while it would overlap a control among the active children of `beside`, as
// a headline across the top of an upright screen does the column of buttons at its edge, with `room` pixels to spare.
// Its own size stays what the layout says.
class ShrinkClearOf : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> beside;
    float room = 8;

    // The scale at which `shown`, drawn at full size, keeps `room` from each of `others` at its sides by shrinking
    // about its middle: 1 where it is clear of them, or where one stands across its middle and no scale would clear it.
    static float ScaleToClear(const Rect& shown, std::span<const Rect> others, float room);

private:
    void LateUpdate() override;
};

} // namespace engine
