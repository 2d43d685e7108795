/*
 * Runs a clock that alternates between waiting and guiding, and at each turn to guiding sends
 * arrows down the streams of the current board. Update drives it: DrawDirection starts one
 * DrawAlong per stream, which starts a delayed ShowArrow per cell and reports how long its wave
 * lasts. The longest wave becomes m_guidingTime, and the next wait starts only after it.
 * CheatShowDirection shares CreateArrow but leaves the clock alone.
 */
#include "match3/view/effects/direction_guide.h"

#include "engine/render/sprite.h"
#include "fx/actions/actions.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/model/config/game_config.h"
#include "match3/model/steps.h"
#include "match3/view/asset_utility.h"

namespace match3 {
namespace {

constexpr float kFirstWaveDelay = 3;
constexpr float kSecondsPerCell = 0.2f;

// Needs a current LevelController with a level, since neither is checked here.
Shared<GridModel> CurrentBoard() {
    return LevelController::Current()->Level->CurrentGrid;
}

// An enabled generator is orange, a disabled one red. Elsewhere white means that rawDirection is
// empty although the cell has a direction, and cyan that rawDirection is set.
Color CheatColorOf(const CellModel& cell) {
    if (cell.HasGenerator())
        return cell.generatorEnable ? Color{0.6f, 1, 0} : Color{1, 0, 0};
    return IsNoDirection(cell.rawDirection) ? Color::White() : Color{0, 1, 1};
}

} // namespace

REGISTER_COMPONENT(DirectionGuide);

void DirectionGuide::OnStarted() {
    // Starts the clock part-way, so the first wave comes after 3 seconds rather than a full
    // DIR_INTERVAL. With an interval of 3 or less the clock starts at 0.
    m_timeCount = std::max(0.0f, GameConfig::DIR_INTERVAL - kFirstWaveDelay);
}

void DirectionGuide::Update() {
    if (!m_isGuiding && !m_isRunning)
        return;
    // One clock serves both phases, which is why it goes back to 0 at each change. When paused it
    // still runs until the wave's time is over.
    m_timeCount += Time::Delta();
    if (m_timeCount < (m_isGuiding ? m_guidingTime : GameConfig::DIR_INTERVAL))
        return;
    m_timeCount = 0;
    if (m_isGuiding)
        m_isGuiding = false;
    else
        DrawDirection();
}

void DirectionGuide::DrawDirection() {
    m_guidingTime = 0;
    for (const Ref<CellModel>& head : CurrentBoard()->heads) {
        // A stream of a single cell, or one without a generator at its head, gets no wave.
        if (head->HasGenerator() && head->next)
            m_guidingTime = std::max(m_guidingTime, DrawAlong(head));
    }
    m_isGuiding = true;
}

// Gives the seconds that the wave takes.
float DirectionGuide::DrawAlong(const Ref<CellModel>& head) {
    engine::OrderedSet<Ref<CellModel>> passed;
    float delay = 0;
    // Stops at the end of the stream or at a cell met before, so a ring of cells cannot loop
    // forever.
    for (Ref<CellModel> cell = head; cell && passed.Add(cell); cell = cell->next) {
        // Skipped cells still take their 0.2 seconds, which keeps the pace even. For five cells
        // the last delay is 0.8 and the result 1.8, enough for the last arrow's 0.5 seconds of
        // fading.
        delay = static_cast<float>(passed.Count() - 1) * kSecondsPerCell;
        if (!IsNoDirection(cell->direction) && CurrentBoard()->IsActiveCell(cell))
            StartRoutine(ShowArrow(Vector2(cell->col, cell->row), cell->direction, delay));
    }
    return delay + 1;
}

Routine DirectionGuide::ShowArrow(Vector2 place, Vector2 direction, float delay) {
    co_await WaitSeconds(delay);
    const Ref<SceneObject> arrow = CreateArrow(place, direction);
    // Must come before the fade-in, or the arrow would show at full strength first.
    CustomActionExtension::setOpacity(arrow, 0);
    CustomActionExtension::RunActions(arrow, KKFadeIn(0.2f), KDelayTime(0.1f), KKFadeOut(0.2f), KDestroy());
}

Ref<SceneObject> DirectionGuide::CreateArrow(Vector2 place, Vector2 direction) {
    const Ref<SceneObject> arrow = AssetUtility::InstantiatePrefab("Level/Grid/arrow_down");
    arrow->SetParent(Object(), false);
    arrow->SetLocalPosition({place, GameConfig::PARTICLE_ZOREDER});
    // The angle is measured from kStepDown, so a cell that flows down leaves the arrow unturned.
    arrow->SetLocalEulerAngles({0, 0, engine::SignedAngle(kStepDown, direction)});
    return arrow;
}

void DirectionGuide::CheatShowDirection() {
    const Shared<GridModel> board = CurrentBoard();
    for (const Ref<CellModel>& cell : board->ActiveCells()) {
        if (IsNoDirection(cell->direction))
            continue;
        const Ref<SceneObject> arrow = CreateArrow(Vector2(cell->col, cell->row), cell->direction);
        arrow->SetName(fmt::format("cheatArrow_r{}c{}", cell->row, cell->col));
        arrow->GetComponent<engine::Sprite>()->SetColor(CheatColorOf(*cell));
        // Double width marks a head and double height a tail; a cell that is both is doubled in
        // both.
        arrow->SetLocalScale(
            Vector3(engine::Contains(board->heads, cell) ? 2 : 1, engine::Contains(board->tails, cell) ? 2 : 1, 1));
        AssetUtility::PoolDestroy(arrow, 8);
    }
}

} // namespace match3
