#pragma once

#include "engine/prelude.h"

#include <span>

namespace engine {

// Places its object elsewhere while the screen stands upright, where rows that stand side by side on a wide screen
// have no room beside each other: at `pos` from its anchor, and turned to `rotation` degrees where that is given, as a
// speech bubble's tail is that points up at its speaker there and sideways on a wide screen. It goes back to where and
// how the layout put it when the screen is wide again.
class UprightPlacement : public Component {
public:
    void Describe(Fields& fields) override;

    Vector2 pos;
    std::optional<float> rotation;

private:
    void OnEnabled() override;
    void Place();

    std::optional<Vector2> m_wide;         // where the layout put it
    Quaternion m_wideRotation{1, 0, 0, 0}; // and how it turned it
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
// Where clearing them would draw it smaller than `least` of its size, too small to read, it moves down below the
// controls in its way instead, as far as it must to be drawn at `least` or larger. Its own size stays what the layout
// says, and it goes back to where the layout put it once the way is clear.
class ShrinkClearOf : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> beside;
    float room = 8;
    float least = 0;

    // The scale at which `shown`, drawn at full size, keeps `room` from each of `others` at its sides by shrinking
    // about its middle: 1 where it is clear of them, or where one stands across its middle and no scale would clear it.
    static float ScaleToClear(const Rect& shown, std::span<const Rect> others, float room);

    // How far down, in the pixels of `shown`, and at what scale it is drawn: not moved where shrinking to `least` or
    // larger clears the others, or else the least drop below one of them at which it does; where none does, below the
    // lowest of those in its way, at the scale that clears the rest there.
    struct Placement {
        float drop = 0;
        float scale = 1;
        bool operator==(const Placement&) const = default;
    };
    static Placement PlaceClear(const Rect& shown, std::span<const Rect> others, float room, float least);

private:
    void LateUpdate() override;

    std::optional<Vector2> m_laid; // where the layout put it
};

// Moves its object to the right while it shows and would overlap a control among the active children of `beside`, as a
// note that pops out beside a column of buttons does the column of other buttons next to it, as far as it must to keep
// `room` pixels from them. While a group on it fades it out of sight it stands where the layout put it, and it goes
// back there once the way is clear.
class ShiftClearOf : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> beside;
    float room = 8;

    // How far to the right, in the pixels of `shown`, it clears every one of `others` that stands beside it, with
    // `room` to spare: 0 where it is clear of them.
    static float ShiftToClear(const Rect& shown, std::span<const Rect> others, float room);

private:
    void LateUpdate() override;

    std::optional<Vector2> m_laid; // where the layout put it
};

} // namespace engine
