/*
 * Keeps a value within its range and mirrors it in the fill and the handle. Setters, range changes
 * and pointer input all end in Set, which corrects the value, redraws and then notifies if it
 * changed.
 */
#include "engine/canvas/slider.h"

#include <fmt/core.h>

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("value", m_value);
    fields.Add("min", m_min);
    fields.Add("max", m_max);
    fields.Add("wholeNumbers", m_wholeNumbers);
    fields.Add("fill", m_fill);
    fields.Add("handle", m_handle);
    fields.Add("onChange", m_onChange);
}

void Slider::SetRange(float min, float max) {
    m_min = min;
    m_max = max;
    // Brings the old value into the new range, with notice if that changes it.
    SetValue(m_value);
}

void Slider::Set(float value, bool notify) {
    // Rounding comes before clamping, so a fractional bound can win: 2.6 in 0 to 2.5 rounds to 3
    // and ends as 2.5.
    value = std::isnan(value) ? m_min : Clamp(m_wholeNumbers ? std::round(value) : value, m_min, m_max);
    const bool changed = std::exchange(m_value, value) != value;
    // Runs even for an unchanged value, since the range may have moved.
    Show();
    if (!changed || !notify)
        return;
    if (m_onChange)
        m_onChange.Invoke(fmt::format("{}", value));
    Changed.Raise(value);
}

int Slider::AxisIndex() const {
    return m_fill && (m_fill->fill == Image::Fill::Up || m_fill->fill == Image::Fill::Down) ? 1 : 0;
}

bool Slider::RunsBackward() const {
    return m_fill && (m_fill->fill == Image::Fill::Left || m_fill->fill == Image::Fill::Down);
}

void Slider::Show() const {
    if (m_fill)
        m_fill->fillAmount = NormalizedValue();
    if (!m_handle)
        return;
    Vector2 anchor{0.5f};
    anchor[AxisIndex()] = RunsBackward() ? 1 - NormalizedValue() : NormalizedValue();
    m_handle->SetAnchors(anchor, anchor);
}

void Slider::OnPointerDown(PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
    if (!IsInteractable())
        return;
    // The handle's anchors are fractions of its parent, so the pointer is measured there too.
    const Ref<RectTransform> track =
        (m_handle ? m_handle->Object()->Parent() : Object())->GetComponentInParent<RectTransform>();
    const Rect rect = track->LocalRect();
    const int axis = AxisIndex();
    const float along = InverseLerp(rect.Min()[axis], rect.Max()[axis], track->ScreenToLocal(event.position)[axis]);
    SetNormalizedValue(RunsBackward() ? 1 - along : along);
}

} // namespace engine
