/*
 * Keeps the three activity buttons in step with the running activities and with whether the player
 * is at home. State-change events from the activity singletons and a timer in Update both lead to
 * Refresh, which decides afresh what is visible and writes the countdowns. The Open methods ask
 * the activity again before they open a popup, because the visible state can be up to a second
 * old.
 */
#include "ui/activities/hud_activity_entries.h"

#include "events/activity/activity_cycle_gift.h"
#include "events/activity/activity_sign_in.h"
#include "events/activity/activity_task_pass.h"
#include "game/game.h"
#include "ui/hud/events/hud_event_entry.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(HudActivityEntries);

using Qelm::Activity::CycleGift::Activity_CycleGift;
using Qelm::Activity::SignIn::Activity_SignIn;
using Qelm::Activity::TaskPass::Activity_TaskPass;

namespace {

// The timer is needed beside the events because nothing subscribed here reports that the player
// has entered or left a home area.
constexpr float kRefreshSeconds = 1;

bool SignInReady() {
    return Activity_SignIn::Instance().InitState() == ActivityModuleState::Success;
}

} // namespace

void HudActivityEntries::Describe(Fields& fields) {
    fields.Add("taskPass", m_taskPass);
    fields.Add("signIn", m_signIn);
    fields.Add("cycleGift", m_cycleGift);
    fields.Handler("OpenTaskPass", this, &HudActivityEntries::OpenTaskPass);
    fields.Handler("OpenSignIn", this, &HudActivityEntries::OpenSignIn);
    fields.Handler("OpenCycleGift", this, &HudActivityEntries::OpenCycleGift);
}

void HudActivityEntries::OnStarted() {
    Activity_TaskPass::Instance().OnActivityStateChanged.Subscribe(this, &HudActivityEntries::Refresh);
    Activity_SignIn::Instance().OnActivityStateChanged.Subscribe(this, &HudActivityEntries::Refresh);
    Activity_CycleGift::Instance().OnActivityStateChanged.Subscribe(this, &HudActivityEntries::Refresh);
    Refresh();
}

void HudActivityEntries::Update() {
    m_sinceRefresh += Time::Delta();
    if (m_sinceRefresh < kRefreshSeconds)
        return;
    // Starting again from zero drops the excess: with frames of 0.4 s the refresh comes at 1.2 s,
    // and the extra 0.2 s is not carried over.
    m_sinceRefresh = 0;
    Refresh();
}

void HudActivityEntries::Refresh() {
    const bool home = Game::InAHomeArea();
    // Asked once, so that the visibility and the end date below come from the same answer.
    const auto pass = Activity_TaskPass::Instance().GetCurrentInfo();
    hud::Show(m_taskPass, home && pass);
    if (home && pass)
        m_taskPass->ShowTimeUntil(pass->EndDate);

    hud::Show(m_signIn, home && SignInReady());

    Activity_CycleGift& gift = Activity_CycleGift::Instance();
    const bool giftShown = home && gift.HasCycleGift();
    hud::Show(m_cycleGift, giftShown);
    // The activity's data is read only once HasCycleGift has said yes; the sign-in entry above
    // gets no countdown.
    if (giftShown)
        m_cycleGift->ShowTimeUntil(gift.ActivityData->EndDate);
}

void HudActivityEntries::OpenTaskPass() {
    if (Activity_TaskPass::Instance().GetCurrentInfo())
        hud::OpenPopup("TestActivity_UI_TaskPass");
}

void HudActivityEntries::OpenSignIn() {
    if (SignInReady())
        hud::OpenPopup("TestActivity_UI_SignIn");
}

void HudActivityEntries::OpenCycleGift() {
    if (Activity_CycleGift::Instance().HasCycleGift())
        hud::OpenPopup("TestActivity_UI_CycleGiftPack");
}
