// The sequence of a won level: the land heals and blooms, visitors go home, the result is tallied and recorded.

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/prefab_db.h"
#include "data/loot/loot_table.h"
#include "engine/values/json.h"
#include "fx/tween/game_tween.h"
#include "game/consts.h"
#include "game/facts/play_facts.h"
#include "game/game.h"
#include "game/levels/challenge_level_controller.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "garden/board/board.h"
#include "garden/board/cell.h"
#include "garden/board/component_filled_with_death.h"
#include "garden/board/input/input_manager.h"
#include "garden/creatures/monster.h"
#include "garden/creatures/owned_monster_manager.h"
#include "garden/extras/save_load.h"
#include "match3/bridge/ui_panel_match3_select_reward.h"
#include "platform/bridge/analytics_utils.h"
#include "services/analytics/level_utils.h"
#include "services/analytics/qz_analytics_helper.h"
#include "services/save/mm_helper.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_pool_manager.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/in_level_ui_event_handler.h"
#include "ui/hud/ui_panel_main_panel.h"

#include <set>
#include <string>
#include <vector>

using Step = LevelCompleteStateID;

namespace {

// Seconds
constexpr float kPauseBeforeHealing = 2;
// Also paces the reviving of objects and the growth of new life, which restart this delay without
// setting a length of their own.
constexpr float kHealingBeat = 0.2f;
constexpr float kUnSummonBeat = 0.6f;
constexpr float kPauseBeforeBanner = 2.5f;
constexpr float kPauseBeforeStats = 0.7f;
constexpr float kStarBeat = 0.3f;
constexpr float kPauseBeforeTickUp = 0.2f;
constexpr float kPauseAfterStamp = 0.15f;
constexpr float kPauseBeforeHighScore = 0.2f;

constexpr auto kHighScoreBanner = "通关了！";

// Removes the first element and returns it. The list must not be empty, as front() is then
// undefined; the callers check that first. The copy comes before erase, which moves the other
// elements down.
template <class T>
T TakeFirst(std::vector<T>& list) {
    const T first = list.front();
    list.erase(list.begin());
    return first;
}

// The null test has to come first, since the two after it dereference the object. The result is a
// snapshot, so HealNextCell asks again once the healing is over.
std::vector<Ref<DrawnObject>> FindDecayedObjects() {
    std::vector<Ref<DrawnObject>> objects = DrawnObject::GetAllDrawnObjects();
    std::erase_if(objects, [](const Ref<DrawnObject>& object) {
        return !object || !object->IsInAKillableState() || !object->Definition->IsDecayObject();
    });
    return objects;
}

// What the land's coming to life shows, once its dead cells are healed beats later: what the decayed objects come back
// as, and what may grow on the empty cells. Their pictures are read meanwhile, where the frame that made each read
// them.
void ReadAheadWhatLifeBrings() {
    std::set<const LootTable*> tables;
    for (const Ref<DrawnObject>& object : FindDecayedObjects())
        tables.insert(object->Definition->TransformOnLevelWinLootTable().Get());
    // The table for the empty cells is drawn at random later, in BeginCreatingLife, so all
    // candidates are read here.
    for (const char* const name : PrefabDB::kPrefabNames_DeathToLife)
        tables.insert(LootTable::LootTables[name].Get());
    std::set<std::string> kinds;
    for (const LootTable* table : tables) {
        if (table) {
            const std::vector<std::string> loots = table->GetAllLoots();
            kinds.insert(loots.begin(), loots.end());
        }
    }
    for (const std::string& kind : kinds) {
        if (const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(kind))
            pictures_ahead::ReadNamedBy(definition->PrefabName);
    }
}

void ReportFirstWinOfTheDay(const LevelData& row) {
    if (!MMHelper::IsTodayDailyFirstLevel())
        return;
    AnalyticsUtils::TrackEventWithTypes(
        "ia_level_complete_dailyfirst",
        engine::Json::Object({{"item", row.LevelID}, {"index", std::to_string(row.LevelIndex)}}));
    MMHelper::SetTodayDailyFirstTime();
}

bool IsCompetitionShowing() {
    auto& ui = UISystem::Instance();
    return ui.ContainesUI(Consts::UIPanel_CompetitionVictory) || ui.ContainesUI(Consts::UIPanel_CompetitionPanel);
}

} // namespace

void Level::EnterComplete() {
    ReportFirstWinOfTheDay(*Data);
    LevelComplete = true;
    ChallengeLevelController::Instance()->SetAsDisabled();
    CommonUISystem::Instance()->HideMainPanel_ForNoLevelWinUI();

    // With nothing dead and nothing decayed, the win goes straight to sending visitors home, which
    // also skips the growth of life on empty cells.
    if (!Board::Instance()->HasDeadCells() && FindDecayedObjects().empty()) {
        BeginUnSummon();
        return;
    }
    m_completedState = Step::PauseBeforeHealDeadLand;
    m_stateDelay.Set(kPauseBeforeHealing);
}

// Runs the current step once per call; the steps change m_completedState themselves. The shared
// delay is advanced before the step tests it. An open premium shop freezes the delay as well as
// the steps.
Task<> Level::UpdateComplete() {
    if (isOpenPremiumShop)
        co_return;
    m_stateDelay.Update(Time::Delta());

    switch (m_completedState) {
    case Step::PauseBeforeHealDeadLand:
        if (m_stateDelay.Done())
            BeginHealingLand();
        break;
    case Step::HealDeadLand: HealNextCell(); break;
    case Step::BringDeadThingsToLife: ReviveNextObject(); break;
    case Step::CreateLifeOnEmptyTiles: co_await CreateNextLife(); break;
    case Step::UnSummon: co_await UnSummonNext(); break;
    case Step::LevelWinBanner:
        if (m_stateDelay.Done())
            ShowWinBanner();
        break;
    case Step::PauseBeforeLevelStatsScreen:
        if (m_stateDelay.Done()) {
            m_completedState = Step::StarTally;
            m_starTallyState = StarTallyStateID::Star1;
            m_stateDelay.Set(kStarBeat);
        }
        break;
    case Step::StarTally: UpdateStarTally(); break;
    case Step::PointsTally: UpdatePointsTally(); break;
    case Step::ReturnToWorldMap: FinishWin(); break;
    case Step::NONE:
    case Step::TimeTally:
    // BringHomeMenu does no work here; it waits until BringHomeMenuDone moves the win on.
    case Step::BringHomeMenu: break;
    }
}

// True, and the delay starts again, each time that it has run out.
bool Level::NextBeat() {
    if (m_stateDelay.Going())
        return false;
    m_stateDelay.Reset();
    return true;
}

// --- The land comes to life ---

void Level::BeginHealingLand() {
    ReadAheadWhatLifeBrings();
    if (const Ref<Board> board = Board::Instance(); board->HasDeadCells()) {
        // A shuffled copy, so the cells heal in random order and TakeFirst shortens this list, not
        // the board's.
        m_deadCells = Globals::RandomizedListCopy(board->DeadCells);
        LevelUtils::Stats().noOfTilesHealedByAutomaticallyAtEnd = engine::CountOf(m_deadCells);
    }
    m_completedState = Step::HealDeadLand;
    m_stateDelay.Set(kHealingBeat);
}

void Level::HealNextCell() {
    if (m_deadCells.empty()) {
        // The reset gives a full beat before the first revival. The objects are looked up now, so
        // that the list matches the board as the healing left it.
        m_stateDelay.Reset();
        m_completedState = Step::BringDeadThingsToLife;
        m_decayedObjects = FindDecayedObjects();
        return;
    }
    if (!NextBeat())
        return;
    if (const Ref<Cell> cell = TakeFirst(m_deadCells); cell && cell->DeathComponent())
        cell->DeathComponent()->InstantHeal(Globals::s_winDeadTileRestorePointsMult);
}

void Level::ReviveNextObject() {
    if (m_decayedObjects.empty()) {
        BeginCreatingLife();
        return;
    }
    if (!NextBeat())
        return;
    const Ref<DrawnObject> object = TakeFirst(m_decayedObjects);
    // An object may be gone, no longer killable or selected when its turn comes. It has already
    // left the list, so it is not tried again.
    if (!object || !object->IsInAKillableState() || object->Selected())
        return;
    const std::string name = object->Definition->TransformOnLevelWinLootTable()->DropPrefab();
    if (const auto revived = MatchObjectDefinition::GetDefinition(name))
        object->DestroyAndReplaceWith(revived);
}

void Level::BeginCreatingLife() {
    m_stateDelay.Reset();
    m_completedState = Step::CreateLifeOnEmptyTiles;

    const int emptyCells = engine::CountOf(Board::Instance()->EmptyCells);
    // With so few empty cells, the largest int as the limit makes the first test in CreateNextLife
    // true whatever the count, and nothing grows.
    if (emptyCells <= k_winSpawn_minEmptyTilesToLeave) {
        m_winSpawnLifeOnEmptyTilesUntilThisManyRemain = std::numeric_limits<int>::max();
        return;
    }
    // The count of empty cells at which growth stops. With 30 empty and a draw of 12, things grow
    // until 12 or fewer are left.
    m_winSpawnLifeOnEmptyTilesUntilThisManyRemain = Globals::RandomInt(k_winSpawn_minEmptyTilesToLeave, emptyCells);
    const auto& tables = PrefabDB::kPrefabNames_DeathToLife;
    m_winSpawnTable = LootTable::LootTables[tables.at(Globals::RandomInt(0, static_cast<int>(tables.size()) - 1))];
}

// Adds at most one thing per beat. The empty cells are recounted on each call, and the end is
// tested before the beat, so closing the step costs no extra delay.
Task<> Level::CreateNextLife() {
    const int emptyCells = engine::CountOf(Board::Instance()->EmptyCells);
    if (!m_winSpawnTable || emptyCells <= m_winSpawnLifeOnEmptyTilesUntilThisManyRemain) {
        BeginUnSummon();
        co_return;
    }
    if (!NextBeat())
        co_return;

    const Ref<SceneObject> particles = PrefabDB::GetPrefab(PrefabDB::kPrefabName_Particles_SpawnLife);
    const Ref<DrawnObject> created = co_await DrawnObject::CreateInFreeCell(m_winSpawnTable->DropPrefab(), particles,
                                                                            false, false, false, {}, -0.5f);
    // A failed creation while living cells are still empty changes no state, so the next beat
    // tries again with a fresh drop.
    if (created)
        created->PlayMatchCreatedSound();
    else if (Board::Instance()->EmptyLivingCells.empty())
        BeginUnSummon(); // The empty cells that are left can take nothing, so waiting would never end.
}

// --- Visitors go home ---

void Level::BeginUnSummon() {
    m_stateDelay.Set(kUnSummonBeat);
    // A copy, so that taking monsters off it leaves Monster::Monsters alone. Those with an empty
    // m_homeLevelID are filtered out and stay.
    m_monstersToUnSummon = Monster::Monsters;
    std::erase_if(m_monstersToUnSummon,
                  [](const Ref<Monster>& monster) { return !monster || monster->m_homeLevelID.empty(); });
    m_completedState = Step::UnSummon;
}

Task<> Level::UnSummonNext() {
    // Tested before the beat, so the last departure is followed by the banner's pause alone. Three
    // visitors leave at about 0.6, 1.2 and 1.8 seconds and the banner comes at about 4.3, not
    // counting time spent awaiting UnSummon.
    if (m_monstersToUnSummon.empty()) {
        m_stateDelay.Set(kPauseBeforeBanner);
        m_completedState = Step::LevelWinBanner;
        // The banner and the reward cards after it are made, and their pictures read, while the land rests.
        UIPoolManager::Instance()->Prepare(Consts::UIPanel_LevelComplete);
        UIPanel_Match3_SelectReward::Prepare();
    } else if (NextBeat()) {
        if (const Ref<Monster> monster = TakeFirst(m_monstersToUnSummon))
            co_await OwnedMonsterManager::UnSummon(monster);
    }
}

// --- The result ---

void Level::ShowWinBanner() {
    const Ref<CommonUISystem> hud = CommonUISystem::Instance();
    hud->isInLevelCompletedPanel = true;
    GameTween::ShakeCamera();
    hud->mainPanel->SetPremiumBtnDepth(true);
    UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>(Consts::UIPanel_LevelComplete, UIShowLayer::Popup));
    Data->PlayLevelCompleteSound();

    const Ref<Game> game = Game::Instance();
    // Asked before this win is in the row: FinishWin counts it later, after the player's closing
    // tap.
    if (!Data->EverCompleted())
        game->m_levelIDJustCompletedForFirstTime = Data->LevelID;
    game->m_levelJustWon = Data->LevelID;
    m_stateDelay.Set(kPauseBeforeStats);
    m_completedState = Step::PauseBeforeLevelStatsScreen;
}

void Level::UpdateStarTally() {
    using enum StarTallyStateID;
    if (!NextBeat())
        return;
    // Three beats pass in all, one for each star state, so this step takes about 0.9 seconds.
    if (m_starTallyState != Star3) {
        m_starTallyState = m_starTallyState == Star1 ? Star2 : Star3;
        return;
    }
    m_completedState = Step::PointsTally;
    m_pointsTallyState = PointsTallyStateID::PlayerScoreTickUp;
    m_stateDelay.Set(kPauseBeforeTickUp);
    // TickUpScore runs for as long as this timer goes, so it has to be restarted before the points
    // tally begins.
    m_uiTickUpTime.Reset();
}

void Level::UpdatePointsTally() {
    using enum PointsTallyStateID;
    // The pause between two states is set by the one before and waited out here. The stamp and the
    // high score are passed over when they do not apply.
    if (m_stateDelay.Going())
        return;
    if (m_pointsTallyState == PlayerScoreTickUp) {
        TickUpScore();
    } else if (m_pointsTallyState == PlayerScoreQualityStamp) {
        CheckHighScore();
    } else if (m_pointsTallyState == NewHighScoreRecord) {
        // The HUD's banner stands where the win's own banner shows its title over it, dimmed behind it: it comes only
        // once the player has tapped that away, and the tap that answers the win's call to tap takes both away.
        if (!UISystem::Instance().ContainesUI(Consts::UIPanel_LevelComplete))
            InLevel_UIEventHandler::Instance()->ShowBanner(
                [] { return ScriptLocalization::Get(kHighScoreBanner, kHighScoreBanner); });
        AudioManager::Instance()->Play(AudioManager::SFX_WinNewHighScore);
        m_pointsTallyState = WaitForContinueTap;
    } else if (m_pointsTallyState == WaitForContinueTap) {
        // The win's banner calls for the tap while it stands; a player who tapped it away early is called by the HUD.
        const auto ui = InLevel_UIEventHandler::Instance();
        const bool competing = IsCompetitionShowing();
        // Set again on each update in this state, so the prompt follows the panels as they open
        // and close. While a competition panel is up, a tap does not end the win.
        ui->ShowWinTapToContinue(!competing && !UISystem::Instance().ContainesUI(Consts::UIPanel_LevelComplete));
        if (!competing && InputManager::MainActionDown()) {
            m_pointsTallyState = NONE;
            m_completedState = Step::BringHomeMenu;
            ui->SetUpBringHomeMenuState();
        }
    }
}

void Level::TickUpScore() {
    if (m_uiTickUpTime.Going()) {
        m_uiTickUpTime.Update(Time::Delta(), true);
        // Thins the sound out. With a skip count of 3 and a start from 0, it plays on the fourth
        // update, drops back to 1, and then plays on every third.
        if (++soundSkipper > k_soundSkipFrameCount) {
            soundSkipper -= k_soundSkipFrameCount;
            AudioManager::Instance()->Play(AudioManager::SFX_WinScreenTickUps);
        }
        return;
    }

    // Tested from the highest tier down, so the first match is the best. With targets of 100, 200
    // and 300, a score of 250 gives Great and exactly 300 gives Epic. If the stamp is still NONE
    // afterwards, its pause is skipped.
    if (Points >= Data->ScoreTarget_Epic)
        m_scoreStamp = WinStampTierID::Epic;
    else if (Points >= Data->ScoreTarget_Great)
        m_scoreStamp = WinStampTierID::Great;
    else if (Points >= Data->ScoreTarget_Good)
        m_scoreStamp = WinStampTierID::Good;

    if (m_scoreStamp == WinStampTierID::NONE) {
        CheckHighScore();
        return;
    }
    m_stateDelay.Set(kPauseAfterStamp);
    m_pointsTallyState = PointsTallyStateID::PlayerScoreQualityStamp;
}

void Level::CheckHighScore() {
    // HighScore is still the best from before this win, as FinishWin raises it later. Equalling it
    // is no record: 500 against 500 goes straight to the wait for the tap.
    if (Data->HighScore >= Points) {
        m_pointsTallyState = PointsTallyStateID::WaitForContinueTap;
        return;
    }
    m_stateDelay.Set(kPauseBeforeHighScore);
    m_pointsTallyState = PointsTallyStateID::NewHighScoreRecord;
}

// --- Recording the win ---

bool Level::BringHomeMenuDone() {
    // Accepted just while the win waits at the menu. The state changes at once, so a second call
    // returns false.
    if (m_state != LevelStateID::Complete || m_completedState != Step::BringHomeMenu)
        return false;
    m_completedState = Step::ReturnToWorldMap;
    MarkForDeletion();
    return true;
}

void Level::FinishWin() {
    QzAnalyticsHelper::trackMainLine("level", Data->LevelIndex);
    Data->MaxStarsAchieved = Data->MaxStarsOnceWon();
    // Settled before TimesWon goes up, so the wins still needed are worked out with this one not
    // yet counted.
    if (Data->HasProgressRewards())
        LockInProgressReward();

    ++Data->TimesWon;
    Data->HighScore = std::max(Data->HighScore, Points);
    // Zero or less means that no time is recorded yet. From 0, a time of 95 gives 95; after that
    // 110 changes nothing and 80 replaces it.
    if (Data->BestTime <= 0 || m_playerTime.Time() < Data->BestTime)
        Data->BestTime = m_playerTime.Time();
    facts::OnLevelWon.Raise({Data->LevelIndex, Data->TimesWon});
    SaveStatsAndLeave();
}

void Level::LockInProgressReward() {
    // Exactly 1 means that this win earns the reward. With any other number the win just counts
    // towards it; earning it starts that count again from 0.
    if (Data->GetWinsNeededForNextReward() != 1) {
        ++Data->TimesWonSinceLastReward;
        return;
    }
    Data->RewardPrefabNameEarned = Data->GetProgressRewardPrefabName();
    SaveLoad::AddItemToSavedBringHomeRewards(Data->RewardPrefabNameEarned);
    Data->TimesWonSinceLastReward = 0;
    ++Data->NumProgressRewardsCollected;
}

// Unlike FinishWin, this leaves stars, best time and progress rewards alone, and does not raise
// OnLevelWon. A lost try can raise the high score too.
void Level::PuzzleChallengeLevelComplete_LockInLevelStats(bool won) {
    ++(won ? Data->TimesWon : Data->TimesLost);
    Data->HighScore = std::max(Data->HighScore, Points);
}
