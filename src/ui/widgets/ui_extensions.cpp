/*
 * Provides a press scale, a shared label font and a press callback, which do not depend on one
 * another.
 */
#include "ui/widgets/ui_extensions.h"

#include "engine/tween/tweens.h"

using engine::Tweens;

namespace Qelm::UIExtension {

REGISTER_COMPONENT(UIButtonScale);
REGISTER_COMPONENT(AutoChangeTextFont);

void UIButtonScale::Describe(Fields& fields) {
    fields.Add("tweenTarget", tweenTarget);
}

void UIButtonScale::OnCreated() {
    if (!tweenTarget)
        tweenTarget = Object();
    saveScale = tweenTarget->LocalScale();
}

void UIButtonScale::OnPointerDown(engine::PointerEvent&) {
    // Starts from the saved scale rather than the current one, so quick presses do not shrink it
    // further each time.
    ScaleTo(saveScale * 0.9f);
}

void UIButtonScale::ScaleTo(Vector3 scale) const {
    Tweens::KillOn(tweenTarget);
    Tweens::Scale(tweenTarget, scale, 0.06f);
}

void AutoChangeTextFont::Describe(Fields& fields) {
    fields.Add("_text", _text);
}

void AutoChangeTextFont::OnLoaded() {
    if (!_text)
        _text = GetComponent<engine::Text>();
}

void AutoChangeTextFont::SetTextFont(engine::FontId font) {
    // Stored before the event is raised, so a listener that calls RefreshFont already gets the new
    // font.
    _cachedFont = font;
    _autoChangeTextFontEvent.Raise();
}

void AutoChangeTextFont::RefreshFont() const {
    // Until a font has been chosen, the label keeps its own.
    if (_text && _cachedFont && _text->Font() != *_cachedFont)
        _text->SetFont(*_cachedFont);
}

} // namespace Qelm::UIExtension

REGISTER_COMPONENT(UIButtonClickCB);

void UIButtonClickCB::OnPress(bool isPressed) const {
    // A disabled component stays silent for presses and releases alike.
    if (IsEnabled())
        RunIfSet(onPressCB, isPressed);
}
