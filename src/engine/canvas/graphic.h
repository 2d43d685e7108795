#pragma once

#include "engine/canvas/pointer_event.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/renderer.h"
#include "engine/scene/drawn.h"

#include <memory>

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

    // On its own, outside a canvas. It clears its object's mark of a change as it draws, as a canvas does.
    void Draw(DrawList& list) final;
    // Drawn on its own: changes where its object has been marked since, or has moved, where a drawn field has changed
    // anywhere, or its material in place, as a canvas tells of what it draws.
    std::uint64_t DrawnVersion() const final;
    void DrawShaded(DrawList& list, Shade shade);

protected:
    virtual void DrawWith(DrawList& list, const Material& shaded) = 0;

    void OnLoaded() override { m_rect = RectTransform::Of(Object()); }

private:
    // What its last drawing on its own was made from; made only for a graphic that is drawn so.
    struct Drawing {
        std::uint64_t version = 0;
        std::uint64_t fields = 0;
        std::uint32_t placement = 0;
        const Material* material = nullptr;
        Material look; // the material's fields, which change in place
    };
    bool DrawsAsDrawn() const;
    const Material& OwnOrDefault() const { return GetMaterial() ? *GetMaterial() : *Material::Default(); }

    Ref<RectTransform> m_rect;
    std::unique_ptr<Drawing> m_drawing;
};

// An unseen rectangle that stops pointers.
class HitArea : public Component, public IRaycastTarget {
public:
    bool IsHit(Vector2 localPoint) const override;

protected:
    void OnLoaded() override { RectTransform::Of(Object()); }
};

} // namespace engine
