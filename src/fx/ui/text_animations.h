#pragma once

#include "engine/math/curve.h"
#include "engine/prelude.h"

#include <span>

namespace engine {
struct ShapeVertex;
class Text;
} // namespace engine

// Types a text out, one character at a time.
class TextFade : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("textLabel", textLabel); }

    // With no text or no duration it hides its object's parent instead.
    void Show(const std::string& text, float showInterval, float duration);
    // Until the whole text has stood for the duration.
    bool IsShowing() const { return m_typing.IsRunning(); }

    // "FF0000" for red.
    static std::string RGBColorToHex(Color color);

private:
    void OnCreated() override;
    Routine FadeIn(std::string text, float interval, float duration);

    Ref<engine::Text> textLabel; // its own object's unless set
    RoutineHandle m_typing;
};

// Bends each letter of its text along a curve, further in every frame, for a while.
class TextCurveAnimate : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    Routine AnimateCurve();
    void Bend(std::span<engine::ShapeVertex> vertices);

    engine::Curve curve = engine::Curve::EaseInOut(0, 0, 1, 1);
    float amplitude = 30;
    float duration = 1;
    Ref<engine::Text> m_text;
    float m_lift = 0; // what the frames have added up
};
