#pragma once

#include "engine/canvas/pointer_event.h"
#include "engine/canvas/text.h"
#include "engine/prelude.h"
#include "ui/framework/ui_action.h"

namespace Qelm::UIExtension {

// The plain form of a button that shrinks while it is pressed: it follows game time and never breathes.
class UIButtonScale : public Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    void Describe(Fields& fields) override;

    void OnPointerDown(engine::PointerEvent&) override;
    void OnPointerUp(engine::PointerEvent&) override { ScaleTo(saveScale); }

    Ref<SceneObject> tweenTarget; // its own object when left empty
    Vector3 saveScale{1};

private:
    void OnCreated() override;
    void OnDisabled() override { Object()->SetLocalScale(saveScale); }
    void ScaleTo(Vector3 scale) const;
};

// Can give its label a font that is chosen for the whole game.
class AutoChangeTextFont : public Component {
public:
    void Describe(Fields& fields) override;

    // Raises the event; the labels follow only at their `RefreshFont`.
    static void SetTextFont(engine::FontId font);
    void RefreshFont() const;

    static inline Event<> _autoChangeTextFontEvent;

private:
    void OnLoaded() override;

    static inline std::optional<engine::FontId> _cachedFont;

    Ref<engine::Text> _text;
};

} // namespace Qelm::UIExtension

// Tells of the presses and releases of its object.
class UIButtonClickCB : public Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    void OnPress(bool isPressed) const;
    void OnPointerDown(engine::PointerEvent&) override { OnPress(true); }
    void OnPointerUp(engine::PointerEvent&) override { OnPress(false); }

    std::function<void(bool)> onPressCB;
};
