/*
 * Averages the frame rate over updateInterval and writes it to a label. Update adds one sample per
 * frame until m_timeLeft runs out, then prints the mean and starts afresh.
 */
#include "core/debug/show_target_fps.h"

#include "core/debug/debug_setting.h"
#include "core/extensions/u_ext.h"
#include "engine/canvas/text.h"

REGISTER_COMPONENT(Component_ShowTargetFPS);

void Component_ShowTargetFPS::OnStarted() {
    m_textfps = GetComponent<engine::Text>();
    m_timeLeft = updateInterval;
    if (!m_textfps) {
        Log::Warning("UtilityFramesPerSecond needs a Text component!");
        SetEnabled(false);
    }
}

void Component_ShowTargetFPS::Update() {
    Shared<DebugConfigSO> config;
    if (!DebugSetting::Instance() || !DebugSetting::TryUseDebugConfig(config) || !config->DebugShowFPS) {
        UExt::SetTextIfChanged(m_textfps, "");
        return;
    }
    // Guards the division below; such frames are not counted.
    if (Time::Delta() <= 0)
        return;

    m_timeLeft -= Time::Delta();
    // The scale cancels the game speed contained in the delta: at scale 2, a frame of 0.02 real
    // seconds has a delta of 0.04, and 2 / 0.04 = 50.
    m_accumulated += Time::Scale() / Time::Delta();
    ++m_frames;
    if (m_timeLeft > 0)
        return;
    UExt::SetTextIfChanged(m_textfps, engine::Format("{0:F2} FPS", m_accumulated / static_cast<float>(m_frames)));
    m_timeLeft = updateInterval;
    m_accumulated = 0;
    m_frames = 0;
}
