/*
 * Moves an alpha towards a target a little on each Update, for a canvas group or an image. Both
 * kinds of fade go through ActionAnim, which ends the running fade, works out a speed and an end
 * time, and leaves the rest to Update. Every ending goes through StopActionAnim, which hands
 * control back to whoever asked for the fade.
 */
#include "match3/level/popup/fades.h"

namespace match3 {

void AlphaFade::Describe(Fields& fields) {
    fields.Add("fadeInTime", fadeInTime);
    fields.Add("fadeOutTime", fadeOutTime);
    fields.Add("alpValue", alpValue);
}

bool AlphaFade::FadeOutAnim(Callback callback) {
    // A running fade-in does not block this: ActionAnim cuts it short and its callback runs before
    // the fade-out starts.
    if (!Alpha() || (m_action && !IsFadingIn()))
        return false;
    ActionAnim(0, std::move(callback));
    return true;
}

void AlphaFade::ActionAnim(float targetAlpValue, Callback callback) {
    StopActionAnim();
    m_actionCallBack = std::move(callback);
    // With nothing to fade, or with the alpha already at the target, the change is 0 and the
    // callback runs at once, without waiting for a frame.
    const float change = Alpha() ? targetAlpValue - *Alpha() : 0;
    if (change == 0) {
        StopActionAnim();
        return;
    }
    const float duration = change > 0 ? fadeInTime : fadeOutTime;
    m_action = true;
    m_targetAlpValue = targetAlpValue;
    // The time is fixed and the speed follows from it: with fadeOutTime 0.1, going from 1 to 0
    // gives -10 a second, and from 0.5 to 0 gives -5.
    m_changeAplSpeed = change / duration;
    m_endTime = Time::Now() + duration;
}

void AlphaFade::StopActionAnim() {
    m_action = false;
    // The callback is taken out of the member before it runs, so it can start a new fade without
    // that fade's callback being overwritten.
    if (const Callback callback = std::exchange(m_actionCallBack, {}))
        callback();
}

void AlphaFade::Update() {
    if (!m_action || !Alpha())
        return;
    if (Time::Now() < m_endTime) {
        SetAlpha(*Alpha() + m_changeAplSpeed * Time::Delta());
    } else {
        // Sets the exact target, since the steps by frame time need not add up to it.
        SetAlpha(m_targetAlpValue);
        StopActionAnim();
    }
}

REGISTER_COMPONENT(CanvasGroupFade);

void CanvasGroupFade::OnCreated() {
    m_canvasGroup = Object()->GetOrAddComponent<engine::CanvasGroup>();
    // The alpha that the group has at creation becomes the full one, in place of a value set
    // earlier.
    alpValue = m_canvasGroup->alpha;
}

void CanvasGroupFade::FadeInAnim(Callback callback) {
    if (!m_canvasGroup || IsFadingIn())
        return;
    // Must come before ActionAnim, which measures the change from the present alpha.
    m_canvasGroup->alpha = 0;
    ActionAnim(alpValue, std::move(callback));
}

void CanvasGroupFade::ResetAlpha() const {
    if (m_canvasGroup)
        m_canvasGroup->alpha = alpValue;
}

REGISTER_COMPONENT(ImageFade);

void ImageFade::OnStarted() {
    m_image = GetComponent<engine::Image>();
    // Has to be read before the fade-in below sets the image's alpha to 0. A negative alpValue
    // means that none was set.
    if (m_image && alpValue < 0)
        alpValue = m_image->GetColor().a;
    FadeInAnim({}, true);
}

void ImageFade::FadeInAnim(Callback callback, bool reset) {
    // A fade-in that already heads for this alpha goes on; if alpValue has changed since, a new
    // one starts.
    if (!m_image || (IsFadingIn() && std::abs(TargetAlpha() - alpValue) <= 0.001f))
        return;
    if (reset)
        m_image->SetColor(m_image->GetColor().WithAlpha(0));
    ActionAnim(alpValue, std::move(callback));
}

} // namespace match3
