/*
 * Moves a bar's value towards a target frame by frame and reports when it arrives. Both the
 * per-frame Update and the immediate setter go through SetCurrValue, which clamps the value,
 * redraws the fill and text, and sets off the finish callback.
 */
#include "match3/level/hud/progress_bar.h"

namespace match3 {

REGISTER_COMPONENT(ProgressBar);

void ProgressBar::Describe(Fields& fields) {
    fields.Add("fillImage", fillImage);
    fields.Add("progressText", progressText);
    fields.Add("noticeText", noticeText);
    fields.Add("minValue", minValue);
    fields.Add("maxValue", maxValue);
    fields.Add("invokeFinishImmedia", invokeFinishImmedia);
    fields.Add("progressType", progressType);
    fields.Add("progressStep", progressStep);
    fields.Add("progressSpeed", progressSpeed);
    fields.Add("currValue", m_currValue);
}

void ProgressBar::SetCurrValue(float value) {
    const float old = std::exchange(m_currValue, std::clamp(value, minValue, maxValue));
    UpdateFillView();
    // The percentage is cut, not rounded: 0.457 of the range shows 45%. `progress()` divides by
    // the range, so `minValue` and `maxValue` must differ.
    if (progressText)
        progressText->SetText(fmt::format("{}%", engine::TruncateToInt(progress() * 100)));
    if (value < maxValue || old >= value)
        return;
    // The delayed finish needs an active object to run its routine, so an inactive one reports at
    // once.
    if (!invokeFinishImmedia && Object()->IsActiveInHierarchy())
        StartRoutine(FinishNextFrame());
    else
        InvokeFinished();
}

void ProgressBar::UpdateFillView() {
    if (fillImage)
        fillImage->fillAmount = progress();
}

void ProgressBar::SetValueTween(float per, Callback onTweenCompleted) {
    m_targetValue = per;
    if (per > m_currValue)
        m_onTweenCompleted = std::move(onTweenCompleted);
    else if (onTweenCompleted)
        onTweenCompleted();
}

void ProgressBar::SetValueImmedia(float per) {
    // The target moves too; otherwise Update would climb back to an older, higher one.
    m_targetValue = per;
    SetCurrValue(per);
}

void ProgressBar::Update() {
    const float goal = std::min(m_targetValue, maxValue);
    if (m_currValue >= goal)
        return;
    // At speed 30 a frame of 0.02 seconds adds 0.6.
    const float step = progressType == ProgressType::Step ? progressStep : progressSpeed * Time::Delta();
    SetCurrValue(std::min(m_currValue + step, goal));
    // Calls a copy, since the callback may itself start a new tween and replace the stored one.
    // The `min` above makes the last value exactly the goal, so the equality holds.
    if (const Callback arrived = m_onTweenCompleted; arrived && m_currValue == goal)
        arrived();
}

void ProgressBar::SetNoticeText(std::string text) const {
    if (noticeText)
        noticeText->SetText(std::move(text));
}

void ProgressBar::InvokeFinished() const {
    if (finishedCallback)
        finishedCallback();
}

Routine ProgressBar::FinishNextFrame() {
    co_await WaitFrame();
    InvokeFinished();
}

} // namespace match3
