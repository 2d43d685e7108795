#include "ui/activities/hud_activity_entries.h"

#include "events/activity/activity_task_pass.h"
#include "game/game.h"
#include "ui/hud/events/hud_event_entry.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(HudActivityEntries);

using Qelm::Activity::TaskPass::Activity_TaskPass;

namespace {

constexpr float kRefreshSeconds = 1;

} // namespace

void HudActivityEntries::Describe(Fields& fields) {
    fields.Add("taskPass", m_taskPass);
    fields.Handler("OpenTaskPass", this, &HudActivityEntries::OpenTaskPass);
}

void HudActivityEntries::OnStarted() {
    Activity_TaskPass::Instance().OnActivityStateChanged.Subscribe(this, &HudActivityEntries::Refresh);
    Refresh();
}

void HudActivityEntries::Update() {
    m_sinceRefresh += Time::Delta();
    if (m_sinceRefresh < kRefreshSeconds)
        return;
    m_sinceRefresh = 0;
    Refresh();
}

void HudActivityEntries::Refresh() {
    const Shared<Qelm::Activity::TaskPass::TaskPassInfo> info = Activity_TaskPass::Instance().GetCurrentInfo();
    const bool shown = info && Game::InAHomeArea();
    hud::Show(m_taskPass, shown);
    if (shown)
        m_taskPass->ShowTimeUntil(info->EndDate);
}

void HudActivityEntries::OpenTaskPass() {
    if (Activity_TaskPass::Instance().GetCurrentInfo())
        hud::OpenPopup("TestActivity_UI_TaskPass");
}
