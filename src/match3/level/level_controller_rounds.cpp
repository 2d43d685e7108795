// What follows a settled board: the next turn, a shuffle, an offer of more moves, or the win.

#include "game/facts/play_facts.h"
#include "match3/bridge/match3_panel_data.h"
#include "match3/bridge/match3_tutor_manager.h"
#include "match3/engine/engine.h"
#include "match3/engine/game_manager.h"
#include "match3/engine/matching/shuffle_cmd.h"
#include "match3/engine/matching/shuffle_search.h"
#include "match3/level/hud/level_top_bar.h"
#include "match3/level/hud/match3_ui_top_bar.h"
#include "match3/level/hud/match3_ui_you_win.h"
#include "match3/level/level_config.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/level/level_robot.h"
#include "match3/model/target_model.h"
#include "match3/view/camera/grid_camera.h"
#include "match3/view/effects/combo_anim.h"
#include "match3/view/element.h"
#include "match3/view/elements/element_fairy.h"
#include "match3/view/goals/require.h"
#include "match3/view/grid.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/common/event_manager.h"
#include "progress/achievements/google_achievement_manager.h"
#include "social/friends/friends_system.h"
#include "ui/framework/ui_system.h"

namespace match3 {
namespace {

constexpr float kWinBannerDelay = 0.3f;
constexpr float kWinPanelDelay = 0.5f;

// Each offer of moves adds the next item to those of the one before.
struct OfferStep {
    PropsType item;
    int count;
    int gems;
};
constexpr std::array<OfferStep, 3> kOfferSteps{{
    {PropsType::AddMoves, 5, 25},
    {PropsType::HoriAndVert, 1, 30},
    {PropsType::ColorBomb, 1, 40},
}};

// Seconds that the offer of moves waits at most for the pieces of the last move to reach their goals.
constexpr float kLongestFlightToTheGoals = 2;

} // namespace

void LevelController::OnEngineStateChange(EngineState) {
    if (m_engine->IsRoundRunning()) {
        StopGuideActions();
        Level->SetupGenerators(m_engine->Round.isSwapDoneThisRound, PlayStep != LevelPlayStep::Start);
        return;
    }
    if (!m_engine->IsRoundEnded())
        return;

    ElemMoveSpeedController_.Reset();
    // While she waits on her road, the fairy fidgets now and then.
    if (const Ref<Grid> board = CurrGridView(); board && board->GetShip())
        board->GetShip()->OnRoundEnded();
    if (Level->IsComplete() || PlayStep == LevelPlayStep::JammingTime) {
        OnGoalsMet();
        return;
    }
    // A swap that is under way ends in another round, and that one is judged.
    if (isSwapping)
        return;

    const bool isStuck = !m_engine->CheckSwappable() && !Level->CurrentGrid->HasAnyTriggerableElement();
    if (!isStuck) {
        ContinueAfterRound();
        return;
    }
    DoShuffle([this](bool dealt) {
        if (dealt)
            ContinueAfterRound();
        else
            LoseStuckLevel();
    });
}

void LevelController::ContinueAfterRound() {
    if (!MeetGameOverCondition())
        BeginTurn();
    else if (!m_extraMovesOffer.IsRunning())
        m_extraMovesOffer = StartRoutine(OfferExtraMovesOnceLanded());
}

// The last move's pieces land on their goals before the offer of moves covers the board: they flew over it, and the
// goals that it asks the player to finish showed more than was left.
Routine LevelController::OfferExtraMovesOnceLanded() {
    const float giveUpAt = Time::Now() + kLongestFlightToTheGoals;
    while ((PiecesOnTheirWayToGoals() || !m_engine->IsRoundEnded()) && Time::Now() < giveUpAt)
        co_await WaitFrame();
    // A round that a booster began while they flew is judged again when it ends.
    if (m_engine->IsRoundEnded() && MeetGameOverCondition() && !Level->IsComplete())
        OfferExtraMoves();
}

bool LevelController::PiecesOnTheirWayToGoals() const {
    if (!topBar)
        return false;
    return std::ranges::any_of(topBar->requires_, [](const Ref<Require>& icon) {
        return icon && icon->targetModel && icon->num() != icon->targetModel->GetRemainNum();
    });
}

// A board that has no move and cannot be shuffled cannot be played on: the level is lost, and the player goes home.
void LevelController::LoseStuckLevel() {
    LevelEndWithFailure();
    AddLevelPlayCount();
    RecordContinueWinFail();
    UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>(kFailPanel));
}

void LevelController::BeginTurn() {
    Match3TutorManager& tutor = Match3TutorManager::Instance();
    inTutor = tutor.HasTutorInStart(Level->id, Level->RellyCostMoves);
    tutor.SetIsTutorOver(!inTutor);
    if (inTutor)
        tutor.ExecuteTutor(tutor.currTutor);
    else
        m_engine->InitReplaceItems();
    m_isJudgeTutor = true;
    StartGuideActions();
}

bool LevelController::MeetGameOverCondition() const {
    return Level->Moves() < 1 || m_levelFailed != LevelFailReason::None;
}

void LevelController::OfferExtraMoves() const {
    if (UISystem::Instance().TryGetUI(UIPanelData_Match3ItemShop::kPanelName))
        return;
    const int last = std::clamp(buyItemFailShopCountInCurrent, 0, static_cast<int>(kOfferSteps.size()) - 1);
    std::vector<std::pair<PropsType, int>> items;
    for (const OfferStep& step : std::span(kOfferSteps).first(last + 1))
        items.emplace_back(step.item, step.count);
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_Match3ItemShop>(items, kOfferSteps.at(last).gems));
}

void LevelController::PlayClockTimeOverAnim() const {
    for (const Cell& cell : Engine::GetActiveCells(*Level->CurrentGrid, ElementType::Clock)) {
        if (const Ref<Element> view = GetElementView(cell->row, cell->col); view && cell->Element->SubType < 1)
            view->ShowClockElimAnim("Over_over");
    }
}

// --- Shuffles and words ---

void LevelController::DoShuffle(std::function<void(bool dealt)> then) {
    if (!IsShuffling())
        m_shuffle = StartRoutine(Shuffle(std::move(then)));
}

// Where no deal leaves the pieces under closed curtains as they are, the search takes them in too.
Routine LevelController::Shuffle(std::function<void(bool dealt)> then) {
    StopGuideActions();
    Cells moved;
    bool announced = false;
    for (const ShuffleType type : {ShuffleType::Normal, ShuffleType::ContainCellsUnderCurtains}) {
        m_engine->Round.shuffleType = type;
        ShuffleSearch search(*m_engine->Grid);
        while (!search.Advance(kShuffleSlice)) {
            // A search that takes a while is announced at once.
            if (!std::exchange(announced, true))
                ShowShuffling();
            co_await WaitFrame();
        }
        moved = m_engine->OnShuffled(search.Dealt());
        if (!moved.empty())
            break;
    }
    m_engine->Round.shuffleType = ShuffleType::Normal;
    if (!moved.empty()) {
        m_shuffleCmd = MakeShared<ShuffleCmd>(moved);
        m_shuffleCmd->DoneEvent.Subscribe(this, [this](const Shared<BaseCommand>&) { m_shuffleCmd = nullptr; });
        Shared<BaseCommand>(m_shuffleCmd)->Start();
        ++levelLog.shuffleCount;
        if (!announced)
            ShowShuffling();
    }
    if (then)
        then(!moved.empty());
    else
        StartGuideActions();
}

void LevelController::CentreComboAnim() const {
    m_comboAnim->Object()->SetLocalPosition({gridCamera->Viewport.centerX, gridCamera->Viewport.centerY, 0});
}

void LevelController::ShowShuffling() {
    if (!m_comboAnim)
        return;
    CentreComboAnim();
    m_comboAnim->ShowShuffling();
}

float LevelController::ShowCombAnim(const std::string& animName) {
    if (!m_comboAnim)
        return 0;
    CentreComboAnim();
    SetJammingTimeDelay(m_comboAnim->ShowEffect(animName));
    return m_jammingTimeDelay;
}

void LevelController::SetJammingTimeDelay(float seconds) {
    m_jammingTimeDelay = std::max(m_jammingTimeDelay, Time::Now() + seconds);
}

// --- Winning ---

// A won level settles twice: before its banner and after its bonus phase. A late swap can add a round in between.
void LevelController::OnGoalsMet() {
    AddLevelPlayCount();
    if (PlayStep != LevelPlayStep::JammingTime) {
        OnLevelSucceed();
        return;
    }
    if (!m_bonusPhaseBegun || m_winEnded)
        return;

    if (LevelRobot::IsSimulating()) {
        if (LevelRobot::Instance->HasNextLevel()) {
            m_winEnded = true;
            LevelRobot::Instance->SimRestartLv();
            return;
        }
        LevelRobot::Instance->Stop();
    }
    EndWinOnce(kWinPanelDelay);
}

void LevelController::OnLevelSucceed() {
    SetJammingTimeDelay(kWinBannerDelay);
    PlayStep = LevelPlayStep::JammingTime;
    SaveLevelWinData();
    StartRoutine(DelayShowWin());
}

void LevelController::SaveLevelWinData() {
    if (const Shared<LevelStatus> status = GameManager::GetInstance()->CurrLevelStatus)
        status->IsPass = true;
    GoogleAchievementManager::Instance().UpdateGoogleAchievement_Level(CurrentLevel());
}

Routine LevelController::DelayShowWin() {
    levelLog.moveStepLeft = Level->Moves();
    co_await WaitSeconds(m_jammingTimeDelay - Time::Now());
    StopGuideActions();
    HideSelectAnim();
    UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>(Match3UI_YouWin::kName)->SetAudioEffectActive(false));
    PlatformSdk::Instance().LogAchievedLevelEvent(std::to_string(CurrentLevel()));
}

void LevelController::OnHideCongratulationTip() {
    if (!std::exchange(m_bonusPhaseBegun, true))
        m_bonusPhase = StartRoutine(m_engine->ShowGrandFinalBoom());
}

void LevelController::SkipWin() {
    if (LevelRobot::Instance)
        LevelRobot::Instance->Stop();
    m_bonusPhaseBegun = true;
    m_winSkipped = true;
    m_bonusPhase.Stop();
    m_engine->SkipGame();
    if (PlayStep == LevelPlayStep::JammingTime)
        EndWinOnce(kWinPanelDelay);
}

void LevelController::EndWinOnce(float delay) {
    if (!std::exchange(m_winEnded, true))
        StartRoutine(EndAWinningGame(delay));
}

Routine LevelController::EndAWinningGame(float delay) {
    EventManager::ExecuteEvent(LEVEL_WIN_GOT_COIN, LevelTopBar::CoinReward());
    UpdateLevelLogInfo(LevelLogResult::Succ);
    co_await WaitSeconds(delay);

    kLevelKey.Set(std::max(CurrentLevel(), 1) + 1);
    GameManager::GetInstance()->GotoLevelSelectDirect();
    FriendsSystem::Instance().TrySendLevelNotice();
    if (match3UI_TopBar)
        match3UI_TopBar->ShowSkipBtn(false);
    UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>("UIPanel_Match3_Win"));
}

void LevelController::RecordContinueWin() {
    facts::OnMatch3Ended.Raise({.won = true});
}

void LevelController::RecordContinueWinFail() {
    facts::OnMatch3Ended.Raise({.won = false});
}

void LevelController::CheatWin() {
    Level->CheatWin();
    m_engine->setCheatRoundEnd();
    SaveLevelWinData();
    PlayStep = LevelPlayStep::JammingTime;
    EndWinOnce(0);
}

void LevelController::CheatShowJammingWin() {
    Level->CheatWin();
    m_engine->setCheatRoundEnd();
    OnEngineStateChange(EngineState::RoundEnded);
}

// --- The log, and giving up ---

void LevelController::UpdateLevelLogInfo(LevelLogResult result) {
    const Ref<GameManager> manager = GameManager::GetInstance();
    if (!manager->IsLevelScene() || !Level)
        return;
    const int playCount = manager->CurrLevelStatus ? manager->CurrLevelStatus->PlayCount : 0;
    levelLog.Summarize(*Level, result, playCount, LevelTopBar::CoinReward(), manager->CurrSceneTimeCount());
}

bool LevelController::CanLeaveWithoutMove() const {
    return Level->Moves() == Conf->moves;
}

void LevelController::UserChoseQuitLevel() {
    if (CanLeaveWithoutMove())
        ComfirmQuitGameWithoutMove();
}

void LevelController::ComfirmQuitGameWithoutMove() {
    UpdateLevelLogInfo(LevelLogResult::QuitLevelWithoutSwap);
    GameManager::GetInstance()->GotoMapScene();
}

void LevelController::ComfirmQuitGame() {
    GameManager::GetInstance()->SetGameResult(GameResult::Quit);
    UpdateLevelLogInfo(LevelLogResult::QuitLevel);
}

} // namespace match3
