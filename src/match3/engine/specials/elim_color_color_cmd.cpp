/*
 * Sweeps the board clean in square rings around m_origin. Start plays the opening effects, and
 * Update then waits in UpdateOpening, which measures how many rings are needed and restarts the
 * clock. From then on Update eliminates the rings that have fallen due, and calls Done when the
 * last ring has gone and the sweep time is over. Whether m_info is set picks the effects, the
 * delays and how matched cells are hit.
 */
#include "match3/engine/specials/elim_color_color_cmd.h"

#include "fx/actions/actions.h"
#include "match3/engine/engine.h"
#include "match3/engine/matching/match_info.h"
#include "match3/engine/running.h"
#include "match3/engine/specials/elim_color_cmd.h"
#include "match3/level/level_log.h"
#include "match3/model/config/game_tuning.h"
#include "match3/model/grid/grid_model.h"
#include "match3/view/camera/camera_shake.h"
#include "match3/view/effect_controller.h"
#include "match3/view/element.h"
#include "settings/audio/audio_manager.h"

namespace match3 {
namespace {

constexpr float kShakeTime = 2.4f;
constexpr float kMirrorShakeTime = 0.4f;
constexpr float kSweepTime = GameTuning::COLOR_COLOR_EXPLODE_TIME;

} // namespace

ElimColorColorCmd::ElimColorColorCmd(const Shared<ElementModel>& colorElem1, const Shared<ElementModel>& colorElem2)
    : ElimColorColorCmd(colorElem1) {
    // Only the effects move to the midpoint between the two bombs; the rings still spread from
    // m_origin, the first bomb's cell.
    m_effectCentre = (m_effectCentre + PlaceOf(colorElem2->Position())) / 2.0f;
    m_colorView2 = Running::ViewOf(colorElem2);
    m_jamSourceCell = Running::CellOf(*colorElem1);
}

ElimColorColorCmd::ElimColorColorCmd(const Shared<ElementModel>& model)
    : m_origin(model->Position()), m_effectCentre(PlaceOf(m_origin)), m_colorView1(Running::ViewOf(model)) {}

// The info is moved into the member last, because the delegated constructor and the jam test still
// read from it.
ElimColorColorCmd::ElimColorColorCmd(Shared<MatchInfo> info) : ElimColorColorCmd(info->complexFixedCell->Element) {
    m_jamSourceCell = Engine::HasJamInCellArrays(info->matchCells);
    m_info = std::move(info);
}

void ElimColorColorCmd::Start() {
    if (m_info) {
        Running::Effects().ShowColorWithColorExplosionMagicMirror(m_effectCentre);
    } else {
        Running::Effects().ShowColorWithColorCombination(m_effectCentre);
        Running::Effects().ShowColorWithColorExplosion(m_effectCentre);
    }
    if (m_colorView1 && m_colorView2) {
        CustomActionExtension::RunAction(m_colorView1, KKSkeletonFadeOut(0.25f));
        CustomActionExtension::RunAction(m_colorView2, KKSkeletonFadeOut(0.25f));
    }
    Running::PlaySound(AudioManager::battle_double_five);
}

void ElimColorColorCmd::Update(float deltaTime) {
    m_timeCount += Engine::currentAccelerate * deltaTime;
    // Once the opening ends, the same call goes on with the clock at zero, so ring 0 goes off in
    // that frame.
    if (!m_isElimStart && !UpdateOpening()) {
        return;
    }
    // A long frame can make several rings due: if the last one done was 2 and the floor gives 5,
    // then 3, 4 and 5 all go now.
    const int lastDue = std::min(engine::FloorToInt(m_timeCount * GameTuning::COLOR_COLOR_EXPLODE_SPEED), m_maxRange);
    while (m_elimRange <= lastDue) {
        EliminateRing(m_elimRange++);
    }
    if (m_elimRange > m_maxRange && m_timeCount >= kSweepTime) {
        Done();
    }
}

// Tells whether the sweep has begun.
bool ElimColorColorCmd::UpdateOpening() {
    // The exchange is reached only once the time has come, and sets the flag even when there is no
    // camera shake to start, so this is tried once.
    if (m_timeCount >= (m_info ? kMirrorShakeTime : kShakeTime) && !std::exchange(m_hasShake, true) &&
        CameraShake::Current()) {
        CameraShake::Current()->StartShake(0);
    }
    if (m_timeCount <
        (m_info ? GameTuning::COLOR_COLOR_EXPLODE_DELAY_MAGIC_MIRROR : GameTuning::COLOR_COLOR_EXPLODE_DELAY)) {
        return false;
    }
    const GridRange& range = Running::GridModel_().activeRange;
    // The distance to the farthest edge. With columns and rows 0 to 8 and the origin at column 2,
    // row 5, it is the largest of 6, 2, 3 and 5, so ring 6 is the last.
    m_maxRange = std::max({range.maxCol() - m_origin.col, m_origin.col - range.minCol, range.maxRow() - m_origin.row,
                           m_origin.row - range.minRow});
    m_timeCount = 0;
    m_isElimStart = true;
    return true;
}

void ElimColorColorCmd::EliminateRing(int ring) const {
    const Ref<Engine> rules = Engine::Instance();
    const auto isOnRing = [&](const Ref<CellModel>& cell) {
        // The larger of the two distances names the ring: a cell 2 rows and 3 columns away lies on
        // ring 3. This keeps just the border of the square, so inner cells are not hit again.
        return std::max(std::abs(cell->row - m_origin.row), std::abs(cell->col - m_origin.col)) == ring;
    };
    for (const Ref<CellModel>& cell : rules->GetAdjacentCells(m_origin.row, m_origin.col, ring, 0, isOnRing, true)) {
        const bool isMatched = m_info && engine::Contains(m_info->matchCells, cell);
        rules->EliminateCell(cell, isMatched ? ElimSource::Match : ElimSource::Bomb, false, m_jamSourceCell);
        // What is left of the sweep time, so outer rings wait less than inner ones.
        rules->SetCellRecvDelayTime(cell, kSweepTime - m_timeCount);
    }
    rules->StartSideEliminate();
}

void ElimColorColorCmd::Done() {
    Running::Log().bombExplode += 2;
    Running::RemoveView(m_colorView1);
    Running::RemoveView(m_colorView2);
    BaseCommand::Done();
    ElimColorCmd::StopChargeSounds();
}

} // namespace match3
