/*
 * Drives the stay of a popup between its two slides. CreateSlides prepares both tweens, Rest
 * starts a countdown, and Update runs it down each frame and then hands over to RunMoveOutAction.
 * CreateSlides has to come first, because the move out dereferences slideUp.
 */
#include "match3/view/effects/sliding_popup.h"

#include "match3/view/asset_utility.h"
#include "match3/view/effects/curve_template.h"

namespace match3 {

void SlidingPopup::CreateSlides(float downSeconds, float upSeconds, float distance) {
    // Both tweens get the same target and distance; they differ in curve and duration.
    const auto create = [&](std::string_view name, float seconds) {
        const Ref<CurveTemplate> slide = AssetUtility::CreateCurveTemplate(name);
        slide->target = mainContent;
        slide->info.duration = seconds;
        slide->info.distanceY = distance;
        return slide;
    };
    slideDown = create(AssetUtility::kSlideDownCurve, downSeconds);
    slideUp = create(AssetUtility::kSlideUpCurve, upSeconds);
}

void SlidingPopup::Rest(float seconds, float skippable) {
    m_waitDelay = seconds;
    m_skippable = skippable;
}

void SlidingPopup::RunMoveOutAction() {
    slideUp->SetIsExecute(true);
}

void SlidingPopup::Update() {
    // Zero or less means that no rest is running, so Rest(0, x) never leads to a move out from
    // here.
    if (m_waitDelay <= 0)
        return;
    m_waitDelay -= Time::Delta();
    // A touch is remembered, not lost, when it comes too early. With Rest(3, 1), a touch after 0.5
    // seconds takes effect once less than 1 second is left, so after about 2 seconds.
    if (m_waitDelay <= 0 || (isBgTouched && m_waitDelay < m_skippable)) {
        // Cleared before the call, so that the move out starts once per rest and an override may
        // call Rest again without its new delay being overwritten.
        m_waitDelay = -1;
        RunMoveOutAction();
    }
}

} // namespace match3
