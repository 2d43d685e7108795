#pragma once

#include "engine/prelude.h"

namespace engine {
class Slider;
class Text;
} // namespace engine

enum class TimeDownEndStateID { KillMeter, ShowExpired };

// Shows, once a second, the time that its owner says is left. It expires for good when that falls below zero.
class ProgressMeter_TimeDown : public Component {
public:
    void Describe(Fields& fields) override;

    static float ProgressValue(float secondsLeft, float duration) { return duration == 0 ? 1 : secondsLeft / duration; }
    void SetExpiredState();

    float m_duration = 0;
    float m_secondsLeft = 0;
    TimeDownEndStateID m_endState = TimeDownEndStateID::ShowExpired;
    bool m_expired = false;

    Ref<SceneObject> m_sprite_clock;
    Ref<SceneObject> m_sprite_skull;
    Ref<engine::Text> m_label_header;
    Ref<engine::Text> m_label_timer;
    Ref<engine::Slider> m_meter;

private:
    void Update() override;
    void RunOut();

    float countDownTimer = 1;
};
