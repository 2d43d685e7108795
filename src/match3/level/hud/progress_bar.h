#pragma once

#include "engine/canvas/ui.h"
#include "engine/prelude.h"

namespace match3 {

// A bar that fills towards a value, with an optional percentage.
class ProgressBar : public Component {
public:
    using Callback = std::function<void()>;
    // By `progressSpeed` a second, or by `progressStep` a frame.
    enum class ProgressType { Speed, Step };

    void Describe(Fields& fields) override;

    Ref<engine::Image> fillImage;
    Ref<engine::Text> progressText;
    Ref<engine::Text> noticeText;
    float minValue = 0;
    float maxValue = 1;
    ProgressType progressType = ProgressType::Speed;
    float progressStep = 0.05f;
    float progressSpeed = 30;
    // Called when the bar gets full: at once, or else a frame later.
    Callback finishedCallback;
    bool invokeFinishImmedia = true;

    float CurrValue() const { return m_currValue; }
    void SetCurrValue(float value);
    float progress() const { return (m_currValue - minValue) / (maxValue - minValue); }
    // It never moves down: for a lower value it calls back at once.
    void SetValueTween(float per, Callback onTweenCompleted = {});
    void SetValueImmedia(float per);
    void SetNoticeText(std::string text) const;
    void InvokeFinished() const;

protected:
    void OnCreated() override { SetCurrValue(m_currValue); }
    virtual void UpdateFillView();

private:
    void Update() override;
    Routine FinishNextFrame();

    float m_currValue = 0;
    float m_targetValue = 0;
    Callback m_onTweenCompleted;
};

} // namespace match3
