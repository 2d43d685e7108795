/*
 * Types text into a label by a routine that shows ever longer prefixes, and bends glyphs by moving
 * their vertices each time the text is built. Show replaces a running routine, while the bend
 * starts once with its component and ends after its duration.
 */
#include "fx/ui/text_animations.h"

#include "engine/canvas/ui.h"
#include "engine/render/draw_list.h"

REGISTER_COMPONENT(TextFade);
REGISTER_COMPONENT(TextCurveAnimate);

namespace {

// In UTF-8 the second and later bytes of a character have 10 as their top bits.
bool ContinuesACharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

void TextFade::OnCreated() {
    if (!textLabel)
        textLabel = GetComponent<engine::Text>();
    textLabel->SetText("");
}

void TextFade::Show(const std::string& text, float showInterval, float duration) {
    m_typing.Stop();
    if (duration <= 0 || text.empty())
        Object()->Parent()->SetActive(false);
    else
        m_typing = StartRoutine(FadeIn(text, showInterval, duration));
}

// The text is taken by value because the routine outlives the caller's string.
Routine TextFade::FadeIn(std::string text, float interval, float duration) {
    for (size_t length = 1; length <= text.size(); ++length) {
        // A cut inside a character is skipped. For the bytes C3 A9, length 1 is passed over and
        // length 2 is shown, as text[size()] is the terminating zero.
        if (ContinuesACharacter(text[length]))
            continue;
        textLabel->SetText(text.substr(0, length));
        co_await WaitSeconds(interval);
    }
    co_await WaitSeconds(duration);
}

std::string TextFade::RGBColorToHex(Color color) {
    // Channels must lie in 0..1 to give two digits each: 0.2 becomes 51, written 33.
    const auto byte = [](float channel) { return engine::RoundToInt(channel * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

void TextCurveAnimate::Describe(Fields& fields) {
    fields.Add("curve", curve);
    fields.Add("amplitude", amplitude);
    fields.Add("duration", duration);
}

void TextCurveAnimate::OnStarted() {
    m_text = GetComponent<engine::Text>();
    StartRoutine(AnimateCurve());
}

// The last shape stays until the text is next built.
Routine TextCurveAnimate::AnimateCurve() {
    m_text->VerticesBuilt.Subscribe(this, &TextCurveAnimate::Bend);
    for (float t = 0; t < duration;) {
        t += Time::Delta();
        // The lift adds up: with duration 1, amplitude 30 and frames of 0.1, it grows by 3, then
        // 6, to 9.
        m_lift += t / duration * amplitude;
        m_text->RebuildVertices();
        co_await WaitFrame();
    }
    m_text->VerticesBuilt.Unsubscribe(this, &TextCurveAnimate::Bend);
}

void TextCurveAnimate::Bend(std::span<engine::ShapeVertex> vertices) {
    const float width = engine::RectTransform::Of(Object())->Width();
    // Each glyph takes four vertices, and a width of zero is skipped because it divides below.
    for (size_t first = 0; width > 0 && first + 4 <= vertices.size(); first += 4) {
        const auto glyph = vertices.subspan(first, 4);
        const float middle = (glyph[0].position.x + glyph[2].position.x) / 2;
        for (engine::ShapeVertex& corner : glyph)
            corner.position.y += m_lift * curve.Evaluate((corner.position.x - middle) / width);
    }
}
