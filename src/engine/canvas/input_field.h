#pragma once

#include "engine/canvas/control.h"
#include "engine/input/input.h"

namespace engine {

class Text;

// One line that the player types. Enter submits it, and the back key puts back what it held before.
class InputField : public Control {
public:
    enum class Accepts { Anything, Integer, Decimal, Alphanumeric };

    InputField() { darkensWhenPressed = false; }
    void Describe(Fields& fields) override;

    // In UTF-16 units; 0 is no limit.
    int characterLimit = 0;
    Accepts accepts = Accepts::Anything;

    Event<const std::string&> Changed;
    Event<const std::string&> Submitted;
    Event<> Canceled;
    // However the focus was lost; after `Submitted` or `Canceled`.
    Event<const std::string&> EditEnded;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text);

    bool IsFocused() const;
    void Focus();
    void Unfocus();

    void OnPointerDown(PointerEvent& event) override;

protected:
    void OnCreated() override;
    void OnDisabled() override;

private:
    void HandleInput();
    void PressKey(Key key);
    void Insert(std::string_view typed);
    bool Allows(const std::u32string& candidate) const;
    void Replace(const std::u32string& characters, size_t caret);
    float CaretX(size_t position) const;
    float WholeGlyphSlide(float slide) const;
    void Show();

    std::string m_text;
    Ref<Text> m_label; // slides within its parent to keep the caret in sight
    Ref<SceneObject> m_placeholder;
    Ref<RectTransform> m_caretMark; // a child of the label
    NamedHandler m_onSubmit;

    std::string m_textBeforeEdit;
    size_t m_caret = 0; // in characters
    float m_blinkStart = 0;
    int64_t m_focusFrame = 0;
};

} // namespace engine
