// A level's frame: playing, losing and giving up.

#include "data/loot/wind_loot.h"
#include "economy/currencies.h"
#include "fx/tween/game_tween.h"
#include "game/game.h"
#include "game/levels/challenge_level_controller.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "garden/board/board.h"
#include "garden/buffs/buff_improve_manager.h"
#include "garden/creatures/enemy.h"
#include "garden/creatures/enemy_director.h"
#include "garden/creatures/monster.h"
#include "garden/creatures/owned_monster_manager.h"
#include "garden/objects/drawn_object.h"
#include "platform/audio/audio_service.h"
#include "progress/goals/goal_manager.h"
#include "progress/tips/ui_panel_tome_tip_dialog.h"
#include "services/config/app_config.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "ui/framework/android_back_path_item.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/in_level_ui_event_handler.h"

namespace {

// Counted from the moment the enemies are called, so it covers the banner too; the fade waits for
// its end.
constexpr float kSecondsOfOnslaught = 6;
constexpr float kSecondsOfFade = 5;
constexpr float kSecondsBeforeExit = 2;

// The dialog may not exist yet, so the reference is tested before its state. It must be both
// showing and active to count.
bool IsTipShowing() {
    const Ref<UIPanel_TomeTipDialog> tip = UISystem::Instance().uIPanel_TomeTip;
    return tip && tip->IsShowing() && tip->Object()->IsActive();
}

// Outside a challenge there is no controller, and then no tutorial either.
bool IsInShopTutorial() {
    const Ref<ChallengeLevelController> challenge = ChallengeLevelController::Instance();
    return challenge && challenge->ShopTutorialState != ChallengeLevelController::TutorialState::Disabled;
}

} // namespace

// Runs once a frame. Autosaving comes first and happens in every state, the endings included. The
// two awaited endings can hold this coroutine back, and the discovery sound timer below moves on
// only after they return.
Task<> Level::Update() {
    UpdateAutoSave();
    if (m_state == LevelStateID::Playing && !Game::m_gameDataReloadLevel)
        DrawnObject::MakeSaveRecordsAhead();
    switch (m_state) {
    case LevelStateID::NONE: break;
    case LevelStateID::Playing: UpdatePlaying(); break;
    case LevelStateID::Complete: co_await UpdateComplete(); break;
    case LevelStateID::Defeat: UpdateDefeat(); break;
    case LevelStateID::Resetting: co_await UpdateResetting(); break;
    }
    if (TimeUntilCanReplayDiscoverySound)
        TimeUntilCanReplayDiscoverySound->Update(Time::Delta());
}

void Level::UpdateAutoSave() {
    autoSaveElapsed += Time::Delta();
    // During a reload the store holds a restored game, which this board is no part of.
    if (autoSaveElapsed <= MergeGameAppConfig::AUTO_SAVE_INTERVAL() || Game::m_gameDataReloadLevel)
        return;
    // Starts again from zero, so the time by which the interval was overrun is not carried into
    // the next one. The clock also runs during a reload, so a save may follow as soon as the
    // reload ends.
    autoSaveElapsed = 0;
    BuffImproveManager::Instance().UpdateSceneBuffTimeOut();
    QzSaveLoad::AutoSaveLevel();
}

void Level::LoadComplete_StartPlaying() {
    m_state = LevelStateID::Playing;
    if (Data->WindLootData)
        Data->WindLootData->InitForNewLevel();

    // A level that may not be resumed goes straight to the last step of completion. The state is
    // assigned directly because SetState would run EnterComplete.
    if (!ReloadIntoLevelAllowed()) {
        m_state = LevelStateID::Complete;
        m_completedState = LevelCompleteStateID::ReturnToWorldMap;
        MarkForDeletion();
    } else if (LoadComplete && Board::Instance()->LivingCells.empty()) {
        // Goes through SetState so that the defeat begins at its first step.
        SetState(LevelStateID::Defeat);
    }
    Currencies::UpdateShopPips();
    Currencies::UpdateShopBanners();
    GoalManager::RefreshActiveGoals();
}

void Level::SetState(LevelStateID newState) {
    // Asking for the state already held does nothing, so the work of entering a state is done once
    // per change. The new state is in place before that work starts.
    if (std::exchange(m_state, newState) == newState)
        return;
    if (newState == LevelStateID::Complete) {
        EnterComplete();
    } else if (newState == LevelStateID::Defeat) {
        m_defeatedState = LevelDefeatedStateID::SummonOnslaught;
        m_stateDelay.Set(1);
    } else if (newState == LevelStateID::Resetting) {
        MarkForDeletion();
        m_resettingState = ResettingStateID::StartReset;
    }
}

void Level::MarkForDeletion() {
    Game::Instance()->DeleteCurrentLevel = true;
    Data->IsDeleteCurrentLevel = true;
}

// The stats are taken from Data here, so a caller changes its counters first, as UpdateDefeat does
// with TimesLost. Saving comes before the request for the world map.
void Level::SaveStatsAndLeave() {
    Data->TimesExitedWithoutEnd = 0;
    MarkForDeletion();
    QzSaveLoad::SaveLevelStats(Data->GetSaveDataObject(), ID);
    AndroidBackPathItem::LevelJustWonOrLost(Data->LevelID);
    Game::Instance()->Request_LoadWorldMap();
}

// --- Playing ---

bool Level::ShouldSimulateLevel() const {
    // Depends on the order of LevelCompleteStateID: from BringHomeMenu on the garden stands still,
    // while the earlier steps of a win keep it running.
    if (m_state == LevelStateID::Complete && m_completedState >= LevelCompleteStateID::BringHomeMenu)
        return false;
    if (Game::IsChangingScenes || !Game::Instance()->m_last_nextLevelID.empty() || Game::InMatch3Area())
        return false;
    const Ref<InLevel_UIEventHandler> ui = InLevel_UIEventHandler::Instance();
    return ui && !IsInShopTutorial() && !ui->IsAnyShopShowing() && !IsTipShowing() && !Game::m_gameDataReloadLevel;
}

// Goals can still advance in the short pause after a win, but no longer once the healing of dead
// land begins.
bool Level::AllowGoalProgress() const {
    return m_state == LevelStateID::Playing ||
           (m_state == LevelStateID::Complete && m_completedState <= LevelCompleteStateID::PauseBeforeHealDeadLand);
}

void Level::UpdatePlaying() {
    // Asked once, so the challenge and the level's own clocks pause on the same frames. Time spent
    // in a shop or a tip is therefore not charged to the player.
    const bool simulate = ShouldSimulateLevel();
    if (const Ref<ChallengeLevelController> challenge = ChallengeLevelController::Instance())
        challenge->SetPaused(!simulate);
    if (!simulate)
        return;
    m_playerTime.AddTime(Time::Delta());
    m_sessionDuration.AddTime(Time::Delta());
    if (Data->WindLootData)
        Data->WindLootData->Update();
}

// --- Losing ---

void Level::UpdateDefeat() {
    using enum LevelDefeatedStateID;
    // The onslaught and the headline take one frame each. The fade then waits until 6 seconds
    // after the onslaught, and the exit another 5, so leaving comes about 11 seconds after the
    // enemies.
    m_stateDelay.Update(Time::Delta());
    if (m_defeatedState == SummonOnslaught) {
        m_stateDelay.Set(kSecondsOfOnslaught);
        m_defeatedState = ShowDefeatHeadline;
        this->SummonOnslaught();
    } else if (m_defeatedState == ShowDefeatHeadline) {
        m_defeatedState = CameraFade;
        InLevel_UIEventHandler::Instance()->ShowBanner([] { return ScriptLocalization::Get("Level/Defeated"); });
    } else if (m_defeatedState == CameraFade && m_stateDelay.Done()) {
        GameTween::FadeCameraOut(kSecondsOfFade);
        m_stateDelay.Set(kSecondsOfFade);
        m_defeatedState = ReturnToWorldMap;
    } else if (m_defeatedState == ReturnToWorldMap && m_stateDelay.Done()) {
        ++Data->TimesLost;
        SaveStatsAndLeave();
    }
}

void Level::SummonOnslaught() {
    AudioService::StopMusic();
    // Without a scenario the music still stops, but there are no enemies, shake or rumble.
    if (!Data->HasEnemyScenario())
        return;
    // Half the free outer ring is filled, within 2 to 12. With 30 cells and 14 enemies, 16 are
    // free and 8 more come; with 30 cells and 29 enemies it is still 2.
    const int room = engine::CountOf(Board::Instance()->OutterRingCells) - engine::CountOf(Enemy::Enemies);
    for (int left = std::clamp(room / 2, 2, 12); left > 0; --left)
        EnemyDirector::Instance()->ForceAnEnemy();
    GameTween::ShakeCamera_Defeated();
    AudioManager::Instance()->Play(AudioManager::SFX_Defeated_CameraRumble);
}

// --- Giving up ---

Task<> Level::UpdateResetting() {
    switch (m_resettingState) {
    case ResettingStateID::NONE: m_resettingState = ResettingStateID::StartReset; break;
    case ResettingStateID::StartReset: {
        bool anyWentHome = false;
        // Loops over a copy, because Monster::Monsters may change while UnSummon is awaited. For
        // the same reason each monster is checked again when its turn comes.
        for (const Ref<Monster>& monster : std::vector(Monster::Monsters)) {
            if (!monster || !monster->Verify() || monster->m_homeLevelID.empty())
                continue;
            co_await OwnedMonsterManager::UnSummon(monster);
            anyWentHome = true;
        }
        m_stateDelay.Set(kSecondsBeforeExit);
        // The pause is only for a player who has just watched monsters go home; otherwise the exit
        // follows on the next update.
        m_resettingState = anyWentHome ? ResettingStateID::PauseBeforeExit : ResettingStateID::ResetAndExit;
        break;
    }
    case ResettingStateID::PauseBeforeExit:
        if (m_stateDelay.IsUpdateDone(Time::Delta()))
            m_resettingState = ResettingStateID::ResetAndExit;
        break;
    // Does not go through SaveStatsAndLeave, so giving up neither writes the level stats here nor
    // clears TimesExitedWithoutEnd.
    case ResettingStateID::ResetAndExit:
        MarkForDeletion();
        Game::Instance()->Request_LoadWorldMap();
        break;
    }
}
