#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/scene/drawn.h"

// Components that act on everything that a canvas draws on their object and below it.
namespace engine {

// Fades a part of the UI, or takes it out of the player's reach.
class CanvasGroup : public Component {
public:
    void Describe(Fields& fields) override;

    Drawn<float> alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

protected:
    // A canvas below it fades with it, and hears of no change above itself but these.
    void OnEnabled() override { DrawnFields::Count(); }
    void OnDisabled() override { DrawnFields::Count(); }
};

// Cuts drawing and pointers off at its rectangle. It costs next to nothing, but stays upright.
class ClipRect : public Component {
public:
    void Describe(Fields& fields) override;

    Drawn<Insets> padding;

    Rect WorldRect() const;

protected:
    void OnLoaded() override { RectTransform::Of(Object()); }
};

// Confines drawing to the opaque pixels of its object's own renderers, and pointers to its rectangle.
class Mask : public Component {
public:
    void Describe(Fields& fields) override;

    Drawn<bool> showGraphic = true;
};

} // namespace engine
