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

void Graphic::DrawShaded(DrawList& list, Shade shade) {
    const Material& own = GetMaterial() ? *GetMaterial() : *Material::Default();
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
