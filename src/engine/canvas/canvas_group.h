#pragma once

#include "engine/canvas/rect_transform.h"

// Components that act on everything that a canvas draws on their object and below it.
namespace engine {

// Fades a part of the UI, or takes it out of the player's reach.
class CanvasGroup : public Component {
public:
    void Describe(Fields& fields) override;

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Cuts drawing and pointers off at its rectangle. It costs next to nothing, but stays upright.
class ClipRect : public Component {
public:
    void Describe(Fields& fields) override;

    Insets padding;

    Rect WorldRect() const;

protected:
    void OnLoaded() override { RectTransform::Of(Object()); }
};

// Confines drawing to the opaque pixels of its object's own renderers, and pointers to its rectangle.
class Mask : public Component {
public:
    void Describe(Fields& fields) override;

    bool showGraphic = true;
};

} // namespace engine
