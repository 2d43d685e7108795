/*
 * Works out whether a control can be operated, how its graphics are shaded and which points hit
 * it.
 */
#include "engine/canvas/control.h"

#include "engine/canvas/canvas_group.h"

namespace engine {

void Control::Describe(Fields& fields) {
    fields.Add("interactable", interactable);
    fields.Add("darken", darkensWhenPressed);
    fields.Add("grey", greysWhenDisabled);
    fields.Add("reach", reach);
}

bool Control::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled())
        return false;
    // The walk starts at the control's own object, so a group there locks it too; groups that are
    // turned off are passed over.
    for (const SceneObject* object = Object().Get(); object; object = object->ParentPointer()) {
        const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable)
            return false;
    }
    return true;
}

// Groups do not grey it: panels lock themselves for a moment as they come and go.
Shade Control::CurrentShade() const {
    if (!interactable && greysWhenDisabled)
        return Shade::Disabled;
    return m_pressed && darkensWhenPressed ? Shade::Pressed : Shade::None;
}

bool Control::IsHit(Vector2 localPoint) const {
    const Rect rect = RectTransform::Of(Object())->LocalRect();
    // `reach` is added on each side: 100 by 40 units with a reach of 10 take pointers over 120 by
    // 60.
    return Rect::FromCenter(rect.Center(), rect.Size() + 2 * reach).Contains(localPoint);
}

} // namespace engine
