/*
 * Draws a graphic on its own or in its control's shade, and tells whether it still looks as last
 * drawn. Draw records the material, its look, the placement and the drawn-field count, and
 * DrawnVersion holds that record against the present state. A pressed or disabled shade changes a
 * copy of the material, so the material itself keeps its values.
 */
#include "engine/canvas/graphic.h"

#include "engine/scene/fields.h"

namespace engine {
namespace {

constexpr float kPressedBrightness = 0.88f;

} // namespace

REGISTER_COMPONENT(HitArea);

void Graphic::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("raycast", raycastTarget);
}

bool Graphic::DrawsAsDrawn() const {
    const Drawing* drawn = m_drawing.get();
    const Material& material = OwnOrDefault();
    return drawn && !Object()->HasChanged() && drawn->fields == DrawnFields::Changes() &&
           drawn->placement == PlacementVersion() && drawn->material == &material && material.LooksLike(drawn->look);
}

std::uint64_t Graphic::DrawnVersion() const {
    // Draw raises the count before it records anything, so a recorded version is at least 1 and 0
    // means changed or never drawn.
    return DrawsAsDrawn() ? m_drawing->version : 0;
}

// Drawing may mark its object again, as a label does while its letters are still being made.
void Graphic::Draw(DrawList& list) {
    if (!DrawsAsDrawn()) {
        if (!m_drawing)
            m_drawing = std::make_unique<Drawing>();
        Drawing& drawing = *m_drawing;
        ++drawing.version;
        drawing.material = &OwnOrDefault();
        drawing.look = *drawing.material;
    }
    // Cleared before DrawWith runs, so a mark made during the drawing survives it.
    Object()->ClearChange();
    DrawShaded(list, Shade::None);
    m_drawing->fields = DrawnFields::Changes();
    m_drawing->placement = PlacementVersion();
}

void Graphic::DrawShaded(DrawList& list, Shade shade) {
    const Material& own = OwnOrDefault();
    if (shade == Shade::None)
        return DrawWith(list, own);

    Material shaded = own;
    if (shade == Shade::Pressed)
        shaded.value *= kPressedBrightness;
    if (shade == Shade::Disabled)
        shaded.saturation = 0;
    DrawWith(list, shaded);
}

bool HitArea::IsHit(Vector2 localPoint) const {
    return RectTransform::Of(Object())->LocalRect().Contains(localPoint);
}

} // namespace engine
