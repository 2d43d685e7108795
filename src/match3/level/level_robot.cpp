/*
 * Plays levels unattended by means of coroutines. Play and the level start event both lead to
 * SimulatePlay, which runs one RunPlay routine that waits for the board, makes moves through
 * DoSimSwap, and loads a level again or the next one when the moves run out. m_isSimulating
 * switches all of this on and off, while m_simLvIndex remembers the place in the configured level
 * list. A level that is completed ends the routine without loading another.
 */
#include "match3/level/level_robot.h"

#include "match3/engine/ai.h"
#include "match3/engine/engine.h"
#include "match3/engine/game_manager.h"
#include "match3/engine/matching/swapable_pair.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/model/config/game_config.h"
#include "platform/common/event_manager.h"

namespace match3 {
namespace {

constexpr float kStartDelay = 1.2f;
constexpr float kThinkTime = 0.5f;
constexpr float kRestartDelay = 4;

const std::vector<int>& LevelIds() {
    return GameConfig::GetInstance()->LevelIdList;
}

// One match of the swap that does something for a goal is enough.
bool AdvancesAGoal(const SwapablePair& pair, const LevelModel& level) {
    return std::ranges::any_of(pair.Matches(), [&](const Shared<MatchInfo>& match) {
        return AI::EstimateEliminateResult(match->matchCells, level) != EliminateResult::None;
    });
}

} // namespace

REGISTER_COMPONENT(LevelRobot);

Ref<LevelRobot> LevelRobot::Summon() {
    return Instance ? Instance : Instantiate("match3/level/LevelRobot")->GetComponent<LevelRobot>();
}

void LevelRobot::Describe(Fields& fields) {
    fields.Add("minTimeScale", m_minTimeScale);
    fields.Add("maxTimeScale", m_maxTimeScale);
    fields.Add("rootObj", m_rootObj);
    fields.Add("playOrStopButton", m_playOrStopButton);
    fields.Add("levelIdText", m_levelIdText);
    fields.Add("stopOrPlayText", m_stopOrPlayText);
    fields.Add("autoNextLevel", m_autoNextLevel);
    fields.Add("alwayWin", m_alwayWin);
    fields.Add("sliderTimeScale", m_sliderTimeScale);
}

void LevelRobot::OnCreated() {
    // Summon and IsSimulating depend on this being set here.
    Instance = this;
    Object()->KeepAcrossScenes();
    EventManager::RegisterEvent(LevelController::LEVEL_DOSTART_EVENT, this, &LevelRobot::LevelDoStart);

    UpdateButtonText();
    // The controls receive their values before anything subscribes to them, so filling them in
    // does not run the handlers below.
    m_autoNextLevel->SetOn(simNextLevel);
    m_alwayWin->SetOn(isInvencible);
    m_sliderTimeScale->SetValue(m_sliderValue);
    m_autoNextLevel->Changed.Subscribe(this, [this](bool on) { simNextLevel = on; });
    m_alwayWin->Changed.Subscribe(this, [this](bool on) { isInvencible = on; });
    m_playOrStopButton->Clicked.Subscribe(this, [this] { m_isSimulating ? Stop() : Play(); });
    m_sliderTimeScale->Changed.Subscribe(this, &LevelRobot::SetTimeScale);
    RefreshVisible();
}

void LevelRobot::OnDestroyed() {
    EventManager::UnregisterEvent(LevelController::LEVEL_DOSTART_EVENT, this, &LevelRobot::LevelDoStart);
}

void LevelRobot::Play() {
    RefreshCurrentSimLvIndex();
    // Must be set before the next calls: SimulatePlay does nothing while it is false, and
    // SetTimeScale would only store the value.
    m_isSimulating = true;
    SimulatePlay();
    UpdateButtonText();
    SetTimeScale(m_sliderValue);
}

void LevelRobot::Stop() {
    // The routine is not stopped here; RunPlay sees the flag at its next check and ends by itself.
    m_isSimulating = false;
    Time::SetScale(1);
    UpdateButtonText();
}

void LevelRobot::SetTimeScale(float value) {
    // Stored even while stopped, so the next Play applies it. With the default limits of 1 and 2,
    // a slider at 0.5 gives a time scale of 1.5.
    m_sliderValue = value;
    if (m_isSimulating)
        Time::SetScale(std::lerp(m_minTimeScale, m_maxTimeScale, value));
}

void LevelRobot::LevelDoStart() {
    RefreshVisible();
    SimulatePlay();
}

void LevelRobot::SimulatePlay() {
    if (!m_isSimulating)
        return;
    // Play and the start event can both come for the same level; stopping the earlier routine
    // keeps two of them from making moves at once.
    m_playing.Stop();
    m_playing = StartRoutine(RunPlay(kThinkTime));
}

Routine LevelRobot::RunPlay(float thinkTime) {
    co_await WaitSeconds(kStartDelay);
    const Ref<LevelController> controller = LevelController::Current();
    // Asked again after waits, because the robot can be stopped or the level can end in the
    // meantime.
    const auto playsOn = [&] {
        return m_isSimulating && controller && controller->Level && !controller->Level->IsComplete();
    };
    const auto mayMove = [&] {
        return isInvencible ? controller->IsOperableBasically() : controller->IsOperatable(false);
    };

    // Having no moves left is not the end while a round is running, since that round may still
    // complete the goals. With isInvencible the move count is ignored altogether.
    while (playsOn() && (isInvencible || controller->Level->Moves() > 0 || Engine::Instance()->IsRoundRunning())) {
        if (mayMove()) {
            co_await WaitSeconds(thinkTime);
            // The board may have become busy during the thinking time, so both conditions are
            // checked a second time.
            if (playsOn() && mayMove())
                DoSimSwap();
        }
        co_await WaitFrame();
    }
    // Past this point the robot is still on and the goals are open, so the level has run out of
    // moves.
    if (!playsOn())
        co_return;

    if (HasNextLevel()) {
        co_await RestartAfterPause();
    } else {
        // Switches the robot off and restores normal speed before the level is ended.
        Stop();
        controller->CheatLevelOverRobot();
    }
}

// Needs a current controller with a level and a grid, as it uses them without a check; RunPlay
// makes sure of the first two.
void LevelRobot::DoSimSwap() {
    const Ref<LevelController> controller = LevelController::Current();
    const GridModel& grid = *controller->Level->CurrentGrid;
    std::vector<Shared<SwapablePair>> pairs = Engine::Instance()->GetAllSwapablePairs(grid.activeRange);
    // It keeps its hands off what is busy, as a player must.
    std::erase_if(pairs, [](const Shared<SwapablePair>& pair) {
        return pair->activeCell->IsCellLockedPlayerSwapThisFrame() ||
               pair->passiveCell->IsCellLockedPlayerSwapThisFrame();
    });
    // Without a swap the robot clicks the first of the sorted bombs. If that is locked or there is
    // none, it does nothing, and RunPlay tries again later.
    if (pairs.empty()) {
        const std::vector<Ref<CellModel>> bombs = grid.GetSortedBombs();
        if (!bombs.empty() && !bombs.front()->IsCellLockedPlayerSwapThisFrame())
            Engine::Instance()->TriggerBombByClick(bombs.front());
        return;
    }

    const Shared<SwapablePair> pair = ChoosePair(pairs);
    // DoSwap takes no arguments, so both cells have to be set before it is called.
    controller->SwapActiveCell = pair->activeCell;
    controller->SwapPassiveCell = pair->passiveCell;
    controller->DoSwap();
}

Shared<SwapablePair> LevelRobot::ChoosePair(const std::vector<Shared<SwapablePair>>& pairs) {
    const Ref<LevelController> controller = LevelController::Current();
    // Looks at the first pair only, so pairs must not be empty, and a combination is noticed only
    // if it stands at the front. Such a pair is taken without asking about goals.
    const bool hasCombination = pairs.front()->type > SwapType::Normal;
    if (!hasCombination) {
        for (const Shared<SwapablePair>& pair : pairs) {
            if (AdvancesAGoal(*pair, *controller->Level))
                return pair;
        }
    }
    controller->HideSwapHintAim();
    return controller->SwapHintPair = pairs.at(hasCombination ? 0 : engine::Random::Range(0, engine::CountOf(pairs)));
}

bool LevelRobot::HasNextLevel() const {
    // Replaying counts as having a next level. When moving on, a list of 10 levels gives false at
    // index 9, because 9 + 1 is not below 10.
    return !simNextLevel || m_simLvIndex + 1 < engine::CountOf(LevelIds());
}

void LevelRobot::RestartSimLv() {
    if (simNextLevel)
        ++m_simLvIndex;
    LoadSimLevel();
}

void LevelRobot::SimRestartLv() {
    // This routine is not held in m_playing, so SimulatePlay does not cancel it;
    // StopRobotCoroutine does.
    StartRoutine(RestartAfterPause());
}

Routine LevelRobot::RestartAfterPause() {
    co_await WaitSeconds(kRestartDelay);
    RestartSimLv();
}

void LevelRobot::PlayNextLevel() {
    // The current level may have been changed outside the robot, so the index is brought up to
    // date before it is advanced.
    RefreshCurrentSimLvIndex();
    if (!HasNextLevel())
        return;
    ++m_simLvIndex;
    AutoReplayCurLevel();
}

void LevelRobot::AutoReplayCurLevel() {
    // Also cancels a pending RestartAfterPause, which would otherwise load a level a second time.
    StopRobotCoroutine();
    LoadSimLevel();
}

void LevelRobot::LoadSimLevel() const {
    if (m_simLvIndex >= engine::CountOf(LevelIds()))
        return;
    // The play scene builds the stored level, whichever it was asked for.
    const int level = LevelIds().at(m_simLvIndex);
    LevelController::kLevelKey.Set(level);
    GameManager::GetInstance()->GotoLevelScene(level);
}

void LevelRobot::RefreshCurrentSimLvIndex() {
    // A level that is not in the list leaves the previous index in place.
    if (const int index = engine::IndexOf(LevelIds(), GameManager::GetInstance()->CurrLevel()); index >= 0)
        m_simLvIndex = index;
}

void LevelRobot::SwitchVisibleState() {
    isVisible = !isVisible;
    RefreshVisible();
}

void LevelRobot::RefreshVisible() const {
    m_rootObj->SetActive(isVisible);
    if (isVisible)
        RefreshLevelId();
}

void LevelRobot::RefreshLevelId() const {
    const Ref<LevelController> controller = LevelController::Current();
    if (controller && controller->Level)
        m_levelIdText->SetText(std::to_string(controller->Level->id));
}

void LevelRobot::UpdateButtonText() const {
    m_stopOrPlayText->SetText(m_isSimulating ? "STOP" : "PLAY");
}

} // namespace match3
