/*
 * Keeps the look of the daily chest's plinth in step with QzDailyChestsManager. Update asks the
 * manager anew each time and sets the chest, flame, bar and light from the answers, so a claim
 * needs no notice to this view. During a visit to a friend's camp Update does nothing, and
 * OnEnterFriendCamp sets the empty, unlit look once.
 */
#include "camp/daily_chests/qz_daily_chest_view.h"

#include "camp/daily_chests/qz_daily_chests_manager.h"
#include "engine/canvas/slider.h"
#include "engine/particles/particle_system.h"
#include "engine/values/values.h"
#include "fx/components/component_progress_meter.h"
#include "game/game.h"
#include "garden/objects/drawn_object.h"
#include "platform/time/timer_system.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_global.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(QzDailyChestView);

namespace {

// Below the plinth, whose point reaches about a unit under the chest.
constexpr float kMeterOffset = -1.3f;

bool IsVisiting() {
    return Game::GameState == GameStateID::LoadingFriendCamp || Game::GameState == GameStateID::InFriendCamp;
}

std::string MeterText() {
    const engine::TimeSpan left = QzDailyChestsManager::GetTimeUntilDailyChestUnlocked();
    // Strictly below zero, to agree with the strict test in IsDailyChestUnlocked. The number names
    // the chest about to be claimed: after 4 chests it reads (5).
    if (left < engine::TimeSpan::Zero())
        return engine::Format("{0} ({1})", ScriptLocalization::Get("Script/Chest_Room_Collect"),
                              QzDailyChestsManager::_totalDailyFreeChestsReceived + 1);
    return engine::Format(ScriptLocalization::Get("Script/Event_Camp_Side_Button_Before"),
                          UIGlobal::GetFormatTime(left));
}

} // namespace

void QzDailyChestView::Describe(Fields& fields) {
    fields.Add("Chest", Chest);
    fields.Add("LeftFlameLarge", LeftFlameLarge);
    fields.Add("ChestLight", ChestLight);
}

void QzDailyChestView::OnStarted() {
    // On a visit no bar is attached, so meter stays null.
    if (IsVisiting() || Game::Instance()->isInLoadingScene())
        return;
    if (const auto plinth = GetComponentInChildren<DrawnObject>())
        meter = plinth->AttachProgressBar("WorldUI_Slider_AlarmBonus", false, kMeterOffset, Chest);
    FindLight();
}

void QzDailyChestView::Update() {
    if (IsVisiting())
        return;
    ShowChest(QzDailyChestsManager::IsDailyChestUnlocked());
    UpdateMeter();
    SetLight(QzDailyChestsManager::IsShowLight());
}

void QzDailyChestView::OnEnterFriendCamp() {
    // On a visit OnStarted returns before its own lookup, so without this call SetLight could have
    // no light to stop.
    FindLight();
    ShowChest(false);
    SetLight(false);
}

void QzDailyChestView::FindLight() {
    if (!ChestLight)
        ChestLight = Chest->GetComponentInChildren<engine::ParticleSystem>(true);
}

void QzDailyChestView::ShowChest(bool shown) const {
    hud::Show(Chest, shown);
    hud::Show(LeftFlameLarge, shown);
}

void QzDailyChestView::SetLight(bool lit) const {
    // Update calls this repeatedly, so Play and Stop are reached only when the state has to
    // change.
    if (!ChestLight || ChestLight->IsPlaying() == lit)
        return;
    if (lit)
        ChestLight->Play();
    else
        ChestLight->Stop();
}

void QzDailyChestView::UpdateMeter() const {
    if (!meter || !meter->ProgressBar)
        return;
    // The countdown rests on the server's time, so the bar stays hidden until that is known.
    const bool isTimeKnown = TimerSystem::IsGetServerUtcSuccess();
    meter->ProgressBar->SetActive(isTimeKnown);
    if (!isTimeKnown)
        return;
    hud::Show(meter->slider_Progress, true);
    // A last chest dated in the future makes the fraction negative: one hour ahead leaves 24 of 23
    // hours, about -0.04.
    meter->slider_Progress->SetValue(std::max(QzDailyChestsManager::GetFractionOfTimeLeft(), 0.0f));
    hud::Write(meter->ProgressBar->GetComponentInChildren<engine::Text>(true), MeterText());
}
