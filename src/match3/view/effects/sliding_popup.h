#pragma once

#include "engine/canvas/pointer_event.h"
#include "match3/level/popup/popup_panel.h"

namespace match3 {

// A popup that slides in from above, rests for a while, and slides out again. A touch cuts the rest short.
class SlidingPopup : public PopupPanel, public engine::IPointerClickHandler {
public:
    bool isBgTouched = false;

    void OnPointerClick(engine::PointerEvent&) override { OnPanelClick(); }
    void OnPanelClick() { isBgTouched = true; }

protected:
    void BoxOverlayClick() override { isBgTouched = true; }
    PopupEffectType GetEffectTypeByWayType(PopupPanelWayType) const override { return PopupEffectType::NONE; }

    // Makes the two tweens, which move the main content by `distance`.
    void CreateSlides(float downSeconds, float upSeconds, float distance);
    // A touch ends it only within its last `skippable` seconds.
    void Rest(float seconds, float skippable);
    virtual void RunMoveOutAction();

    Ref<CurveTemplate> slideDown;
    Ref<CurveTemplate> slideUp;

private:
    void Update() override;

    float m_waitDelay = -1; // Negative unless it rests.
    float m_skippable = 0;
};

} // namespace match3
