#include "engine/canvas/input_field.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/text.h"
#include "engine/scene/game_time.h"
#include "engine/scene/world.h"
#include "engine/values/utf.h"

namespace engine {
namespace {

constexpr float kBlinkSeconds = 1.06f;
constexpr float kCaretMargin = 4;
// How far past the edge a character may start and still count as in sight, against the rounding of its place.
constexpr float kEdgeSlack = 0.01f;

Ref<InputField>& Focused() {
    static Ref<InputField> field;
    return field;
}

bool IsAsciiDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

} // namespace

REGISTER_COMPONENT(InputField);

void InputField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("text", m_text);
    fields.Add("label", m_label);
    fields.Add("placeholder", m_placeholder);
    fields.Add("caret", m_caretMark);
    fields.Add("limit", characterLimit);
    fields.Add("accepts", accepts);
    fields.Add("onSubmit", m_onSubmit);
}

void InputField::OnCreated() {
    if (m_label)
        m_label->SetLiteral(true);
    Show();
}

void InputField::OnDisabled() {
    Control::OnDisabled();
    Unfocus();
}

void InputField::SetText(std::string_view text) {
    const std::u32string characters = characterLimit > 0 ? ToUtf32(Utf16Prefix(text, characterLimit)) : ToUtf32(text);
    Replace(characters, characters.size());
}

bool InputField::IsFocused() const {
    return Focused().Get() == this;
}

void InputField::Focus() {
    if (IsFocused() || !IsInteractable())
        return;
    if (Focused())
        Focused()->Unfocus();
    Focused() = this;
    Input::SetWantsTextInput(true);
    // Before the components update, so that a back key that ends the edit does not also close the panel.
    World::On(Phase::Input).Subscribe(this, &InputField::HandleInput);
    m_textBeforeEdit = m_text;
    m_focusFrame = Time::Frame();
    SetText(m_textBeforeEdit);
}

void InputField::Unfocus() {
    if (!IsFocused())
        return;
    Focused() = nullptr;
    Input::SetWantsTextInput(false);
    World::On(Phase::Input).UnsubscribeAll(this);
    Show();
    EditEnded.Raise(std::string(m_text));
}

void InputField::OnPointerDown(PointerEvent& event) {
    Focus();
    if (!IsFocused() || !m_label)
        return;
    m_focusFrame = Time::Frame();
    const RectTransform& label = *m_label->GetRectTransform();
    const float x = label.ScreenToLocal(event.position).x - label.LocalRect().x;
    const std::u32string characters = ToUtf32(m_text);
    size_t nearest = 0;
    for (size_t position = 1; position <= characters.size(); ++position) {
        if (std::abs(CaretX(position) - x) < std::abs(CaretX(nearest) - x))
            nearest = position;
    }
    Replace(characters, nearest);
}

void InputField::HandleInput() {
    if (Input::WasPointerPressed() && m_focusFrame != Time::Frame())
        Unfocus();
    for (const Input::Keystroke& stroke : Input::Keystrokes()) {
        if (!IsFocused())
            return;
        if (stroke.text.empty()) {
            PressKey(stroke.key);
        } else {
            Insert(stroke.text);
        }
    }
    Show();
}

void InputField::PressKey(Key key) {
    Input::ConsumeKey(key);
    std::u32string characters = ToUtf32(m_text);
    const size_t before = m_caret > 0 ? m_caret - 1 : 0;
    switch (key) {
    case Key::Left: return Replace(characters, before);
    case Key::Right: return Replace(characters, m_caret + 1);
    case Key::Home: return Replace(characters, 0);
    case Key::End: return Replace(characters, characters.size());
    case Key::Backspace: return Replace(characters.erase(before, m_caret - before), before);
    case Key::Delete: return Replace(characters.erase(m_caret, 1), m_caret);
    case Key::Enter:
        if (m_onSubmit)
            m_onSubmit.Invoke(std::string(m_text));
        Submitted.Raise(std::string(m_text));
        return Unfocus();
    case Key::Back:
        SetText(m_textBeforeEdit);
        Canceled.Raise();
        return Unfocus();
    default: return;
    }
}

void InputField::Insert(std::string_view typed) {
    std::u32string characters = ToUtf32(m_text);
    size_t caret = m_caret;
    for (const char32_t character : ToUtf32(typed)) {
        std::u32string candidate = characters;
        candidate.insert(caret, 1, character);
        if (character < U' ' || !Allows(candidate))
            continue;
        characters = std::move(candidate);
        ++caret;
    }
    Replace(characters, caret);
}

bool InputField::Allows(const std::u32string& candidate) const {
    if (characterLimit > 0 && Utf16Length(ToUtf8(candidate)) > characterLimit)
        return false;
    if (accepts == Accepts::Anything)
        return true;
    if (accepts == Accepts::Alphanumeric) {
        return std::ranges::all_of(candidate, [](char32_t one) { return IsLetter(one) || IsDigit(one); });
    }
    std::u32string digits = candidate.substr(candidate.starts_with(U'-') ? 1 : 0);
    if (const size_t point = digits.find(U'.'); point != digits.npos && accepts == Accepts::Decimal)
        digits.erase(point, 1);
    return std::ranges::all_of(digits, IsAsciiDigit);
}

void InputField::Replace(const std::u32string& characters, size_t caret) {
    const std::string text = ToUtf8(characters);
    const bool changed = std::exchange(m_text, text) != text;
    m_caret = std::min(caret, characters.size());
    m_blinkStart = Time::RealNow();
    Show();
    if (changed)
        Changed.Raise(text);
}

// From the label's left edge to the far side of the character before that position.
float InputField::CaretX(size_t position) const {
    const TextLayout& layout = m_label->CurrentLayout();
    if (layout.glyphs.empty())
        return m_label->GetRectTransform()->Width() * AlignmentPoint(m_label->Format().alignment).x;
    const bool rightToLeft = layout.glyphs.back().offset.x < layout.glyphs.front().offset.x;
    const PlacedGlyph& first = layout.glyphs.front();
    float x = first.offset.x + (rightToLeft ? first.advance : 0);
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (glyph.character < position && glyph.advance > 0)
            x = glyph.offset.x + (rightToLeft ? 0 : glyph.advance);
    }
    return x;
}

// A slide that cuts no character where the field's window cuts its words: where one stands across the left edge that
// the words run past, they go on until it is out of sight and the next starts at the edge, and likewise at the right
// edge. The caret moves in by less than a character's width. The window is the clip around the label, as far out as
// its padding takes it.
float InputField::WholeGlyphSlide(float slide) const {
    Insets cut;
    if (const Ref<SceneObject> window = m_label->Object()->Parent())
        if (const Ref<ClipRect> clip = window->GetComponent<ClipRect>())
            cut = clip->padding.Get();
    const float left = cut.left, right = m_label->GetRectTransform()->Width() - cut.right;
    float taken = slide;
    for (const PlacedGlyph& glyph : m_label->CurrentLayout().glyphs) {
        const float from = glyph.offset.x + slide, to = from + glyph.advance;
        if (slide < 0 && from < left - kEdgeSlack && to > left + kEdgeSlack)
            taken = std::min(taken, left - glyph.offset.x - glyph.advance);
        else if (slide > 0 && from < right - kEdgeSlack && to > right + kEdgeSlack)
            taken = std::max(taken, right - glyph.offset.x);
    }
    return taken;
}

void InputField::Show() {
    if (m_placeholder)
        m_placeholder->SetActive(m_text.empty() && !IsFocused());
    if (!m_label)
        return;
    m_label->SetText(m_text);
    const float x = IsFocused() ? CaretX(m_caret) : 0;
    RectTransform& label = *m_label->GetRectTransform();
    // Words that run past the right end slide left; those of a label aligned to the right run past the left end.
    const float slide = WholeGlyphSlide(x < 0 ? kCaretMargin - x : std::min(label.Width() - kCaretMargin - x, 0.0f));
    label.SetAnchoredPosition({slide, label.AnchoredPosition().y});
    if (!m_caretMark)
        return;
    // From whichever side of the label the caret is anchored to, as a layout read from the right anchors it.
    m_caretMark->SetAnchoredPosition({x - label.Width() * m_caretMark->AnchorMin().x, 0});
    m_caretMark->Object()->SetActive(IsFocused() &&
                                     Repeat(Time::RealNow() - m_blinkStart, kBlinkSeconds) < kBlinkSeconds / 2);
}

} // namespace engine
