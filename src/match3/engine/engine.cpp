/*
 * Runs the board frame by frame, from the moment it is unsettled until it rests with nothing left
 * to do. `Update` advances the queued commands and the falling pieces; once the commander is
 * empty, it asks `FindWorkOnRestingBoard` for more: cascades first, then board tasks, the combo
 * word and last the tasks that end a turn. Queued work sends control back to the next frame; when
 * there is none, `SetIsStable(true)` ends the round through `Stop`. The flags in `Round` keep the
 * turn-end tasks from repeating. `Init` must come before the first round, since the resting-board
 * checks read `m_level`.
 */
#include "match3/engine/engine.h"

#include "core/wq/model_binder.h"
#include "match3/engine/core/jamming_time_cmd.h"
#include "match3/engine/matching/matcher.h"
#include "match3/engine/running.h"
#include "match3/engine/specials/elim_color_cmd.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/mechanics/firework.h"
#include "match3/mechanics/fish.h"
#include "match3/mechanics/mice_helper.h"
#include "match3/model/generate/generate_conditions.h"
#include "match3/model/generate/item_generator_manager.h"
#include "match3/model/unmatch/un_match_handler.h"
#include "match3/view/grid.h"

namespace match3 {
namespace {

constexpr size_t kFlyMobReserve = 2;
constexpr float kBombWaveDelay = 0.7f;
constexpr float kClimberChangeTime = 0.2f;

// Falling speeds up with every cascade or bomb wave of a round after the first few.
constexpr int kWavesAtBaseSpeed = 3;
// The fourth wave gives 1 + 0.1 * 1 = 1.1. The sixth reaches the cap of 1.3; in the bonus phase
// the scale climbs on to 1.5 at the eighth.
constexpr float kSpeedUpPerWave = 0.1f;
constexpr float kMaxSpeedScale = 1.3f;
constexpr float kMaxBonusSpeedScale = 1.5f;

// A word is earned by that many matches or by that many eliminated jellies.
struct ComboWord {
    const char* name;
    int matches;
    int eliminations;
};

// Strongest first, because `ShowCombo` takes the first entry that fits. With 5 matches and 19
// eliminations, "excellent" wins by its 18 eliminations before "great" is looked at.
constexpr ComboWord kComboWords[] = {
    {"perfect", 8, 24}, {"excellent", 6, 18}, {"great", 5, 15}, {"good", 4, 12}, {"cool", 3, 9},
};

} // namespace

Ref<Engine> Engine::Instance() {
    if (!s_instance) {
        // Stored before `Create` runs, so that a call to `Instance` from inside it finds this
        // engine and does not make a second.
        s_instance = SceneObject::Create("Engine")->AddComponent<Engine>();
        s_instance->Create();
    }
    return s_instance;
}

void Engine::Create() {
    m_matcher = MakeShared<Matcher>();
    m_unmatcher = MakeShared<UnMatch::UnMatchHandler>();
    m_miceHelper = MakeShared<MiceHelper>();
    Commander_.CellReopened.Subscribe(this, &Engine::SetCellAllowReceive);
    SetState(EngineState::Created);
}

void Engine::Init(const Shared<LevelModel>& level) {
    // Set before the grids are adjusted, which dereferences it.
    m_level = level;
    // A level that was left in the middle of a blast has not taken these back.
    ElimColorCmd::Reset();
    ElimFishCmd::ClearFishMarkedCells();
    ElimFireWorkCmd::ClearMarkedCells();
    CellModel::ClearBombLockSwapable();
    for (const Shared<GridModel>& grid : level->grids) {
        CheckAndAdjustForOpening(*grid);
    }
    CreateAlternateFlyMobs(false);
    SetState(EngineState::Initialized);
}

void Engine::OnDestroyed() {
    // Another engine may hold the slot by now; its entry must stay.
    if (s_instance.Memory() == this) {
        s_instance = nullptr;
    }
    // This refers to the time scale of the actions, which outlives the engine, so a sped-up level
    // would otherwise leave it raised.
    currentAccelerate = 1;
    SetState(EngineState::Destroyed);
}

void Engine::SetState(EngineState state) {
    // The new state is stored before the event goes out, so listeners already read it from
    // `State`. Setting the same state again raises nothing.
    if (std::exchange(m_state, state) != state) {
        StateChangeEvent.Raise(state);
    }
}

void Engine::SetIsStable(bool stable) {
    if (stable) {
        // Set before `Stop`: a listener there may unsettle the board again, and a later write
        // would hide that.
        m_isStable = true;
        ModelBinder::OnPropChanged(GenerateConditionElim::ON_GRID_STABLE);
        Stop();
    } else {
        Unsettle();
    }
}

void Engine::Unsettle() {
    m_isStable = false;
    // In a running round only the flag changes; a second `Run` would wipe the combo counts and
    // start `Round` over.
    if (!IsRoundRunning()) {
        Run();
    }
}

void Engine::Run() {
    ResetComboInfo();
    Round.Start();
    SetState(EngineState::RoundRunning);
}

// A listener may start the next round from inside this.
void Engine::Stop() {
    // Comes before the state change, or a round started by a listener would be ended here and lose
    // its `MatchCount`.
    EndRound();
    SetState(EngineState::RoundEnded);
    ClearRoundBasedData();
    Running::Board().ResetElementZOrders();
}

void Engine::EndRound() {
    Running::Log().CountRound(Round.collapseTimes, Round.isAnyBombExploded);
    Round.End();
    MatchCount = 0;
    m_delayBornElems.Clear();
}

void Engine::ClearRoundBasedData() {
    // Until this is emptied, `CanReplaceElement` refuses the elements claimed in the round.
    m_replaceList.clear();
    m_miceHelper->ClearWildMouse();
    ClearRoundBasedDataStatic();
}

void Engine::Update() {
    // Done before the round check, so a new scale also reaches actions that play while the board
    // rests.
    if (currentAccelerate != Accelerate) {
        currentAccelerate = Accelerate;
        accelerateChangedEvent.Raise(this, Accelerate);
    }
    // Commands get no time outside a round: one queued on a resting board waits until `Unsettle`
    // starts the next.
    if (!IsRoundRunning()) {
        return;
    }
    Commander_.Update(Time::Delta() * currentAccelerate);
    HandleThingsForExits();
    NewMoveElements();
    HandleMoveDoneElements();
    UpdateBeforeTemporaryStable();

    // Two pieces in mid-swap neither fall nor match, so the board cannot be judged until they are down.
    if (!Commander_.IsEmpty() || Running::Controller().isSwapping) {
        return;
    }
    // The commander is asked again because a step may queue work without reporting it, as
    // `HoneyJarCreate` does, which returns nothing.
    if (FindWorkOnRestingBoard() || !Commander_.IsEmpty()) {
        return;
    }
    // A round begun by `Run` alone leaves `m_isStable` true and skips this.
    if (!m_isStable) {
        Running::Board().CheckLightRoadLinked();
    }
    SetIsStable(true);
}

void Engine::UpdateBeforeTemporaryStable() {
    m_miceHelper->Update();
}

// Runs each time the board comes to rest. False means that it is stable.
bool Engine::FindWorkOnRestingBoard() {
    m_elimChecker.Refresh();
    // Kept out of the condition below: there, a second bomb that starts would short-circuit the
    // search and leave the matches standing.
    const bool hasCascade = CheckCollapseable(*Grid);
    if (Commander_.StartSecondBombCmds() || hasCascade) {
        UpdateElementMoveSpeedInfo();
        return true;
    }
    const bool isComplete = m_level->IsComplete();
    if (isComplete ? TryFireBombWave() : CheckStableStateBasedTasks()) {
        return true;
    }
    if (Running::IsPlaying() && TriggerCameraTrack(ShowCombo())) {
        return true;
    }
    if (isComplete || Round.isCameraMoved) {
        return false;
    }
    // A round with a swap gets the full list even if a booster was used too. One with neither ends
    // here.
    return Round.isSwapDoneThisRound ? CheckRoundEndTasks() : Round.isUsedPropThisRound && CheckRoundEndTasksUseProp();
}

bool Engine::CheckCollapseable(const GridModel& grid) {
    const Matches matches = m_matcher->GetCollapseMatchInfos(grid, grid.activeRange);
    if (matches.empty()) {
        return false;
    }
    // Counts waves, not matches: three matches found in one search add 1.
    ++Round.collapseTimes;
    EliminateMatches(matches);
    return true;
}

bool Engine::TryFireBombWave() {
    if (!FindExistBombs() || !Running::IsBonusPhase()) {
        return false;
    }
    // Counted before the speed update, so this wave already adds to its own speed.
    ++Round.jammingTimeAutoBombTimes;
    UpdateElementMoveSpeedInfo();
    TriggerJammingBomb(kBombWaveDelay, m_existBombs);
    return true;
}

bool Engine::CheckStableStateBasedTasks() {
    // No flag guards these. They are asked at each rest until the level is complete, so the round
    // can end only after all five answer false.
    return LawnmowersToRun() || TriggerJamJars() || TriggerPopcorns() || TriggerBubbleNozzles() || TryRollToyTrain();
}

// Each mechanic acts once in a round. The first that queues work makes the others wait for the next rest.
bool Engine::CheckRoundEndTasks() {
    const auto once = [this](bool& isDone, bool (Engine::*task)()) {
        // The flag is set before the task runs, so a task that finds nothing has used its turn as
        // well. Tasks behind one that queued work keep their flags: if the climbers move at this
        // rest, the next one skips them and asks the conveyors.
        return !std::exchange(isDone, true) && (this->*task)();
    };
    if (once(Round.isClimberMoved, &Engine::TryMoveClimbers) || once(Round.isConveyorMoved, &Engine::ConveyorsRun) ||
        once(Round.isDyeRugsTakEffect, &Engine::DyeRugsTakeEffect) ||
        once(Round.isAlternaterChanged, &Engine::ChangeAlternater) ||
        once(Round.isLittleMushroomGrowuped, &Engine::LittleMushroomGrowUp) ||
        once(Round.isBubbleMoved, &Engine::TryBreakBubbles)) {
        return true;
    }
    if (!std::exchange(Round.isHoneyJarCreate, true)) {
        HoneyJarCreate();
    }
    Round.isFlyMobActioned = true;
    // The clocks mark their own turn.
    return (!Round.isCottonEliminated && once(Round.isCottonSprawled, &Engine::SprawlCottonCandy)) ||
           (!Round.isClockChecked && TryTriggerClockCountDown()) ||
           (!Round.isCuckooClockCountDown && TryTriggerCuckooClockCountDown()) ||
           once(Round.isTelephoneRinged, &Engine::TryRingNextTelephone) ||
           once(Round.isCurtainSwitched, &Engine::TrySwitchCurtains) ||
           once(Round.isClimberGenerated, &Engine::TopUpClimbers);
}

// A booster takes no turn from the blockers, but a broken telephone must still pass the call on.
bool Engine::CheckRoundEndTasksUseProp() {
    return !std::exchange(Round.isTelephoneRinged, true) && Grid->telephoneCurrent &&
           Grid->telephoneCurrent->IsDead() && TryRingNextTelephone();
}

bool Engine::TryMoveClimbers() {
    const Cells cells = GetClimberCells(*Grid);
    if (!cells.empty()) {
        MoveClimbers(cells);
    }
    return !cells.empty();
}

bool Engine::TryBreakBubbles() {
    Cells cells = GetBubbleWrappedCells(*Grid);
    // Taken before `BreakBubbles`, which removes the burst bubbles from the list; if all burst, it
    // would be empty afterwards.
    const bool hasBubbles = !cells.empty();
    BreakBubbles(cells);
    return hasBubbles;
}

bool Engine::TopUpClimbers() {
    Cells candidates = Grid->climbers;
    std::erase_if(candidates, [](const Cell& cell) {
        return !cell->Moveable() || !cell->Element->IsJellyOrMarkedJelly() ||
               cell->Element->Color() == ElementColor::MagicMirror;
    });
    // With 5 climber cells, 3 climbers still to collect and 1 on the board, `wanted` is 3 and
    // `missing` 2, so two random candidates change. A surplus makes `count` negative: the loop is
    // skipped and the answer is false.
    const int wanted = std::min(engine::CountOf(Grid->climbers), m_level->GetRemainTargetClimberNum());
    const int missing = wanted - engine::CountOf(GetActiveCells(*Grid, ElementType::Climber));
    const int count = std::min(missing, engine::CountOf(candidates));
    engine::Random().Shuffle(candidates);
    for (int i = 0; i < count; ++i) {
        const Piece& jelly = candidates[i]->Element;
        Commander_.Run<JammingTimeCmd>(jelly, MakeShared<ElementModel>(ElementType::Climber, 0, jelly->Color()),
                                       kClimberChangeTime);
    }
    return count > 0;
}

// Gives the seconds until the word has been shown.
float Engine::ShowCombo() {
    const auto word = std::ranges::find_if(kComboWords, [this](const ComboWord& candidate) {
        return m_comboMatchCount >= candidate.matches || m_comboElimCount >= candidate.eliminations;
    });
    // Must follow the search, which reads the counts. They are cleared even when no word is shown,
    // so the next one is earned from zero.
    ResetComboInfo();
    if (word == std::end(kComboWords) || Running::Controller().inTutor) {
        return 0;
    }
    // Without a combo view the controller answers 0, not an end time: nothing is left to wait for.
    return std::max(0.0f, Running::Controller().ShowCombAnim(word->name) - Time::Now());
}

void Engine::ResetComboInfo() {
    m_comboMatchCount = 0;
    m_comboElimCount = 0;
}

void Engine::UpdateElementMoveSpeedInfo() {
    const int extraWaves = Round.collapseTimes + Round.jammingTimeAutoBombTimes - kWavesAtBaseSpeed;
    if (extraWaves <= 0) {
        return;
    }
    const bool isBonusPhase = Running::IsBonusPhase();
    // Reached from the fourth wave on, and repeated with each later one of the bonus phase.
    if (isBonusPhase && m_level->ItemGeneratorManager_) {
        m_level->ItemGeneratorManager_->EnableCommonGenerator();
    }
    Running::Controller().ElemMoveSpeedController_.UpdateSpeed(
        std::min(1 + kSpeedUpPerWave * extraWaves, isBonusPhase ? kMaxBonusSpeedScale : kMaxSpeedScale));
}

void Engine::CheckAndAdjustForOpening(GridModel& grid) {
    m_unmatcher->UnmatchAll(grid, *m_level);
}

bool Engine::CreateAlternateFlyMobs(bool hasAnim) {
    Pieces created;
    // Tops up what is left: with one in reserve, one is made. `None` means that the level gives no
    // more, and without the break the loop would never end.
    while (AlternateFlyMobs.size() < kFlyMobReserve) {
        const ElementColor color = m_level->CreateFlyMob();
        if (color == ElementColor::None) {
            break;
        }
        created.push_back(AlternateFlyMobs.emplace_back(ElementModel::CreateFlyMob(color)));
    }
    if (hasAnim) {
        AlternateFlyMobsShow(created);
    }
    return !created.empty();
}

// Static, so it asks the running level and not `m_level`.
std::vector<int> Engine::GetDefaultColorWeights() {
    return Running::Level().GetDefaultColorWeights();
}

std::vector<ElementColor> Engine::GetAllUsedColorTypes() {
    return Running::Level().GetAllUsedColorTypes();
}

} // namespace match3
