#pragma once

#include "engine/canvas/control.h"
#include "engine/canvas/image.h"

namespace engine {

// A value in a range, shown by how full an image is and, if it has one, by a handle at the end of the fill. It runs the
// way that the image fills. One that is not interactable is a progress bar, and lets pointers by.
class Slider : public Control, public IDragHandler {
public:
    Slider() { darkensWhenPressed = greysWhenDisabled = false; }
    void Describe(Fields& fields) override;

    Event<float> Changed;

    float Value() const { return m_value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotice(float value) { Set(value, false); }
    // In 0..1.
    float NormalizedValue() const { return InverseLerp(m_min, m_max, m_value); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(m_min, m_max, fraction)); }

    float MinValue() const { return m_min; }
    float MaxValue() const { return m_max; }
    void SetMinValue(float min) { SetRange(min, m_max); }
    void SetMaxValue(float max) { SetRange(m_min, max); }
    void SetRange(float min, float max);

    const Ref<Image>& FillImage() const { return m_fill; }
    const Ref<RectTransform>& Handle() const { return m_handle; }

    bool IsHit(Vector2 localPoint) const override { return interactable && Control::IsHit(localPoint); }
    void OnPointerDown(PointerEvent& event) override;
    bool TakesDrags() const override { return interactable; }
    void OnDrag(PointerEvent& event) override;

protected:
    void OnCreated() override { Set(m_value, false); }

private:
    void Set(float value, bool notify);
    void Show() const;
    int AxisIndex() const;
    bool RunsBackward() const;

    float m_value = 0;
    float m_min = 0;
    float m_max = 1;
    bool m_wholeNumbers = false;
    Ref<Image> m_fill;
    Ref<RectTransform> m_handle; // travels across its parent
    NamedHandler m_onChange;
};

} // namespace engine
