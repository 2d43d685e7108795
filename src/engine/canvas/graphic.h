#pragma once

#include "engine/canvas/pointer_event.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/renderer.h"
#include "engine/scene/drawn.h"

namespace engine {

// How a control shows its state on all the graphics in it.
enum class Shade { None, Pressed, Disabled };

// A renderer that fills its object's rectangle. Outside a canvas it sorts and draws like a sprite.
class Graphic : public Renderer, public IRaycastTarget {
public:
    void Describe(Fields& fields) override;

    // Whether it stops pointers.
    bool raycastTarget = true;

    const Ref<RectTransform>& GetRectTransform() const { return m_rect; }
    Rect LocalRect() const override { return m_rect ? m_rect->LocalRect() : Rect{}; }
    bool IsHit(Vector2 localPoint) const override { return raycastTarget && LocalRect().Contains(localPoint); }

    void Draw(DrawList& list) final { DrawShaded(list, Shade::None); }
    void DrawShaded(DrawList& list, Shade shade);

protected:
    virtual void DrawWith(DrawList& list, const Material& shaded) = 0;

    void OnLoaded() override { m_rect = RectTransform::Of(Object()); }

private:
    Ref<RectTransform> m_rect;
};

// An unseen rectangle that stops pointers.
class HitArea : public Component, public IRaycastTarget {
public:
    bool IsHit(Vector2 localPoint) const override;

protected:
    void OnLoaded() override { RectTransform::Of(Object()); }
};

} // namespace engine
