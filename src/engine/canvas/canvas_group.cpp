/*
 * Lists the fields of three canvas components for `Fields` and works out where one of them clips.
 */
#include "engine/canvas/canvas_group.h"

#include "engine/render/affine.h"
#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(ClipRect);
REGISTER_COMPONENT(Mask);

void CanvasGroup::Describe(Fields& fields) {
    fields.Add("alpha", alpha);
    fields.Add("interactable", interactable);
    fields.Add("blocksRaycasts", blocksRaycasts);
}

void ClipRect::Describe(Fields& fields) {
    fields.Add("padding", padding);
}

// The padding comes off in local units, before the object's matrix applies, so it scales with the
// object.
Rect ClipRect::WorldRect() const {
    return Affine::From(Object()->WorldMatrix()).Around(padding->Shrink(RectTransform::Of(Object())->LocalRect()));
}

void Mask::Describe(Fields& fields) {
    fields.Add("showGraphic", showGraphic);
}

} // namespace engine
