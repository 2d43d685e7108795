/*
 * Swaps an object's anchored position between `pos` and its recorded one as the screen turns.
 */
#include "engine/canvas/upright.h"

#include "engine/canvas/rect_transform.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(UprightPlacement);

void UprightPlacement::Describe(Fields& fields) {
    fields.Add("pos", pos);
}

void UprightPlacement::OnEnabled() {
    // Done once: a later enabling could find the object at `pos` and record that as its wide
    // place.
    if (!m_wide) {
        m_wide = RectTransform::Of(Object())->AnchoredPosition();
        Screen::Changed.Subscribe(this, &UprightPlacement::Place);
    }
    Place();
}

void UprightPlacement::Place() {
    if (IsEnabled() && m_wide)
        RectTransform::Of(Object())->SetAnchoredPosition(Screen::IsUpright() ? pos : *m_wide);
}

} // namespace engine
