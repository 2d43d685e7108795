/*
 * Turns the state of a house into what the player sees and hears: door sound, music volume,
 * particles, progress bar, sleep control and tips. The functions here read Sleepers, Relaxers,
 * currentSleeper and the finish time but leave them unchanged. UpdateProgressMeterPresence has to
 * attach the bar before UpdateProgressMeter has anything to fill. The music volume and the
 * all-asleep tips go by the monsters of the whole garden, not by those of one house.
 */
#include "garden/creatures/component_monster_home.h"

#include "data/definitions/prefab_db.h"
#include "data/loot/wind_loot.h"
#include "engine/canvas/ui.h"
#include "engine/particles/particle_system.h"
#include "fx/components/component_progress_meter.h"
#include "fx/components/component_sleeping_bar.h"
#include "game/game.h"
#include "game/levels/level_data.h"
#include "platform/audio/audio_service.h"
#include "progress/tips/tome_tip.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/ui_panel_main_panel.h"
#include "ui/widgets/ui_transition.h"

namespace {

constexpr std::array k_ellipses{"", ".", "..", "..."};
// Compared with a strict greater-than, so the tip needs at least five sleepers in this house.
constexpr size_t kManySleepers = 4;
constexpr auto kEnterLevelTutorialFlag = "tutor_enter_level";
constexpr float kTutorialPollSeconds = 0.2f;

// The effect is made when it is first wanted.
void ShowEffect(bool wanted, Ref<engine::ParticleSystem>& effect, const char* address,
                const Ref<SceneObject>& locator) {
    // The effect comes in by reference, so what is made here stays in the caller's member and
    // later calls reuse it. An effect that was never wanted is never made.
    if (wanted && !effect)
        effect = PrefabDB::InstantiatePrefab(address, locator)->GetComponentInChildren<engine::ParticleSystem>();
    // Play and Stop are called only on a change, so calling this repeatedly does not restart a
    // running effect.
    if (!effect || effect->IsEmitting() == wanted)
        return;
    if (wanted) {
        effect->Play();
    } else {
        effect->Stop();
    }
}

// Asks Exists first, so that without a manager the answer is simply false.
bool IsTutoring() {
    return UI_TutorManager::Exists() && UI_TutorManager::Instance()->IsTutoring();
}

} // namespace

void Component_MonsterHome::PlayDoorSound(const Shared<engine::AudioClip>& clip) {
    // Reads the flag and sets it in one step. While it stays set, further calls neither play a
    // clip nor adjust the music, so a group passing the door makes one sound.
    if (std::exchange(m_playedEnterExitSoundThisFrame, true))
        return;
    AudioManager::Instance()->PlayAt(clip, Object());
    AdjustBackgroundMusic();
}

// The more of them sleep, the softer it plays.
void Component_MonsterHome::AdjustBackgroundMusic() {
    // Guards the division below against a garden without monsters.
    if (Monster::NumMonsters() == 0)
        return;
    const float volume =
        0.6f + 0.4f * static_cast<float>(Monster::ActiveMonsters.size()) / static_cast<float>(Monster::NumMonsters());
    // Volumes are compared in rounded tenths. With 3 of 10 active the volume is 0.72, which counts
    // as 7; with 4 it is 0.76, which counts as 8 and is applied. As lastBgAdjust starts at 0 and
    // the volume is at least 0.6, the first comparison always lets the volume through.
    if (engine::RoundToInt(volume * 10) == engine::RoundToInt(lastBgAdjust * 10))
        return;
    lastBgAdjust = volume;
    AudioService::AdjustMusicVolume(volume);
}

void Component_MonsterHome::Update_Particles() {
    ShowEffect(!Sleepers.empty(), m_zzzParticles, "ParticleRoot_Zzz", m_doorLocator);
    ShowEffect(!Relaxers.empty(), m_chimneySmoke, "ParticleRoot_ChimneySmoke", m_chimneyLocator);
}

void Component_MonsterHome::UpdateProgressMeterPresence() {
    const bool wanted = currentSleeper && !Sleepers.empty();
    // Nothing to do when the bar is already there as wanted, or already absent; past this line it
    // is either attached or removed.
    if (wanted == static_cast<bool>(m_progressMeter))
        return;
    if (!wanted) {
        m_drawnObject->DetachProgressBar();
        // Clearing the reference is what lets a later call see that the bar is gone and attach a
        // new one.
        m_progressMeter = nullptr;
        return;
    }
    m_progressMeter = m_drawnObject->AttachProgressBar("WorldUI_Slider_Sleep");
    if (!m_progressMeter || !m_progressMeter->ProgressBar)
        return;
    m_progressMeterRider = m_progressMeter->ProgressBar->GetComponent<Component_ProgressMeterRider>();
    m_progressMeter->TryInitSpeedUpButton(Bind(this, &Component_MonsterHome::Event_SpeedUpClicked));
    if (const auto sleepingBar = m_progressMeter->ProgressBar->GetComponent<Component_SleepingBar>())
        sleepingBar->ShowRewardBtn(this);
}

void Component_MonsterHome::UpdateProgressMeter() {
    if (!m_progressMeter || !m_progressMeter->slider_Progress || !sleepAppointmentFinishTime)
        return;
    const float secondsLeft = static_cast<float>(SecondsToNextWaking());
    // The range runs from the full sleep time down to 0, so the bar fills as time passes: with 60
    // seconds of sleep and 45 left it stands at 0.25.
    m_progressMeter->slider_Progress->SetValue(engine::InverseLerp(SleepSeconds(), 0, secondsLeft));
    if (const auto time = ProgressBar_Time())
        time->SetText(Timer::GetDisplayString(secondsLeft, false, 3));
    if (const auto header = ProgressBar_Header()) {
        const std::string sleeping = ScriptLocalization::Get("Script/Sleeping");
        // The remainder keeps the index inside the four endings however far the counter runs: a
        // count of 5 gives one dot.
        const char* ellipsis = k_ellipses[m_ellispisCount % k_ellipses.size()];
        // A lone sleeper gets no number; three sleepers are shown as "(3)" before the word.
        header->SetText(Sleepers.size() < 2
                            ? sleeping + ellipsis
                            : engine::Format("({0}) {1}{2}", engine::CountOf(Sleepers), sleeping, ellipsis));
    }
}

Ref<engine::Text> Component_MonsterHome::ProgressBar_Header() const {
    return m_progressMeterRider ? m_progressMeterRider->OptionalLabel_1 : nullptr;
}

Ref<engine::Text> Component_MonsterHome::ProgressBar_Time() const {
    return m_progressMeterRider ? m_progressMeterRider->OptionalLabel_2 : nullptr;
}

void Component_MonsterHome::UpdateSleepControl() {
    if (!m_sleepControl)
        return;
    // Has a focus chosen when no house holds it. FocusedHome is shared, so at most one house shows
    // its control.
    if (!FocusedHome)
        Monster::SetHomeFocus();
    m_sleepControl->SetActive(FocusedHome == this);
}

void Component_MonsterHome::ShowSleepGameTips() {
    // Goes on only when no monster is active anywhere, not merely when this house is full.
    if (!Monster::ActiveMonsters.empty())
        return;
    const auto tutor = UI_TutorManager::Instance();
    if (tutor && !tutor->HasStartTutor(kEnterLevelTutorialFlag) && !tutor->IsTutoring()) {
        // The flag is saved before the routine starts, so later calls do not start it again. If
        // another tutorial is running, the flag stays unset and the first-time guide is left for a
        // later call.
        tutor->SaveStartTutor(kEnterLevelTutorialFlag);
        // The routine is static and runs on the game object, so it needs nothing from this house
        // while it waits.
        Game::Instance()->StartRoutine(CheckAllSleepTutor());
        return AudioManager::Instance()->ChangeGardenMusic(false);
    }
    // The tip is asked for only with enough sleepers; if it is shown, the headline, the music
    // change and the wind call are skipped.
    if (Sleepers.size() > kManySleepers && TomeTip::ShowGameTip(GameTipTypeID::Tip_ManySleep))
        return;

    if (const auto panel = CommonUISystem::Instance()->mainPanel; panel && panel->Headline_DragonsAsleep_Transitioner)
        panel->Headline_DragonsAsleep_Transitioner->Show(false);
    AudioManager::Instance()->ChangeGardenMusic(false);
    if (const auto wind = Game::CurrentLevelData()->WindLootData)
        wind->AllCampMonstersAsleep();
}

// With everyone asleep for the first time, the player is shown what else there is to do. The guides speak of the
// garden, so a match-3 level that the player went to meanwhile, whose own lessons run there, is waited out.
Routine Component_MonsterHome::CheckAllSleepTutor() {
    do {
        while (IsTutoring())
            co_await WaitSeconds(kTutorialPollSeconds);
        while (UISystem::Instance().HasUIShow() || !Game::InAHomeArea())
            co_await WaitSeconds(kTutorialPollSeconds);
        // After the last short wait the place is checked again; a player who left the garden in
        // that time sends the routine back to the first wait.
        co_await WaitSeconds(kTutorialPollSeconds);
    } while (!Game::InAHomeArea());
    // Another tutorial may have begun during the last wait, so this is asked once more before the
    // guide is run.
    if (UI_TutorManager::Exists() && !IsTutoring())
        UI_TutorManager::Instance()->RunTutorWithName("enter_level");
}
