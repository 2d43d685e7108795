/*
 * Sweeps three neighbouring rows and three neighbouring columns that cross at the first piece's
 * position. Start shrinks the swapped pieces, shows two line pieces that swell in their place, and
 * prepares one sweep for each axis. After the build-up Update advances both sweeps step by step,
 * and each lane reports its cells to ElimCellAt, whose answer tells whether the lane may go on.
 * Done follows when both sweeps have left the board and the sweep time has passed.
 */
#include "match3/engine/specials/elim_square_striped_cmd.h"

#include "core/extensions/custom_extension.h"
#include "fx/actions/actions.h"
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/level/level_log.h"
#include "match3/model/config/game_tuning.h"
#include "match3/model/grid/grid_model.h"
#include "match3/model/steps.h"
#include "match3/view/asset_utility.h"
#include "match3/view/effect_controller.h"
#include "match3/view/element.h"
#include "settings/audio/audio_manager.h"

namespace match3 {
namespace {

constexpr float kBuildUpTime = GameTuning::SQUARE_STRIP_EXPLODE_DELAY;
constexpr float kSweepTime = GameTuning::STRIPED_EXPLODE_TIME;
constexpr float kCentreRecvDelay = 0.70526314f;
constexpr float kSideShakeMagnitude = 0.2f;

// Each of the three lines sounds, those across only when asked to: the line piece along the rows sounds for both.
void ShowLineEffects(GridPosition centre, bool isHorizontal) {
    const int color = ToInt(ElementColor::None);
    for (const int lane : {0, 1, -1}) {
        if (isHorizontal) {
            Running::Effects().ShowHBombEffect(color, centre.row + lane, centre.col, 1, false);
            Running::PlaySound(AudioManager::rocket);
        } else {
            Running::Effects().ShowVBombEffect(color, centre.row, centre.col + lane, 1, false);
        }
    }
}

} // namespace

// Takes the position and the views, and does not hold on to the pieces themselves.
ElimSquareStripedCmd::ElimSquareStripedCmd(const Shared<ElementModel>& element1, const Shared<ElementModel>& element2,
                                           Ref<CellModel> jamSourceCell)
    : m_centre(element1->Position()),
      m_view1(Running::ViewOf(element1)),
      m_view2(Running::ViewOf(element2)),
      m_jamSourceCell(std::move(jamSourceCell)) {}

void ElimSquareStripedCmd::Start() {
    // Swells first, and then vanishes at once when the build-up ends, as the line pieces burst.
    CustomActionExtension::RunActions(m_view1, KKScaleTo(kBuildUpTime, 1.5f), KKScaleTo(0, 0));
    CustomActionExtension::RunAction(m_view2, KKScaleTo(kBuildUpTime, 0));
    Running::Effects().ShowCommonCombination(PlaceOf(m_centre));
    FormLinePiece(true);
    FormLinePiece(false);
    m_rows = MakeSweep(kStepRight);
    m_columns = MakeSweep(kStepUp);
}

ElimSquareStripedCmd::Sweep ElimSquareStripedCmd::MakeSweep(Vector2 axis) const {
    Sweep sweep;
    for (const float lane : {-1.0f, 0.0f, 1.0f}) {
        // Swapping x and y turns a step along the lane into one across it. For an axis of (1, 0),
        // lane -1 gives (0, -1), so that lane starts one row from the centre.
        const GridPosition origin = Step(m_centre, Vector2(axis.y, axis.x) * lane);
        // If the given source cell has jam, all the lanes spread from it; otherwise each lane
        // starts with the cell at its own origin.
        const bool bringsJam = m_jamSourceCell && m_jamSourceCell->HasJam;
        sweep.lanes.emplace_back(origin, axis, bringsJam ? m_jamSourceCell : Running::GridModel_().GetCellAt(origin));
    }
    return sweep;
}

// A striped piece that exists only for show: it swells at the centre, and bursts into three lines.
void ElimSquareStripedCmd::FormLinePiece(bool isHorizontal) const {
    const auto piece =
        ElementModel::CreateBomb(isHorizontal ? BombType::Horizontal : BombType::Vertical, ElementColor::None);
    // The piece gets a position but is not put into any cell, so the rules do not meet it.
    piece->SetPosition(m_centre);
    const Ref<Element> view = AssetUtility::CreateElement(piece, false);
    CustomExtension::SetSortingLayer(view->Object(), "AboveGrid");
    CustomExtension::SetAlpha(view->Object(), 0);

    // Copies the view and the centre instead of capturing this, so the burst does not depend on
    // the command still being there.
    const auto burst = [view, centre = m_centre, isHorizontal] {
        view->ShowAnim("explode");
        ShowLineEffects(centre, isHorizontal);
    };
    // The swelling lasts kBuildUpTime, which is also how long Update waits, so burst and sweep
    // coincide while currentAccelerate is 1. The view then removes itself, and Done need not know
    // of it.
    CustomActionExtension::RunActions(view, KKScaleTo(0, 1.3f), KKScaleTo(kBuildUpTime, 2.4f),
                                      WqCallFunc(view.Get(), burst), KDelayTime(kSweepTime), KKRemoveSelf());
}

void ElimSquareStripedCmd::Update(float deltaTime) {
    m_timeCount += deltaTime * Engine::currentAccelerate;
    if (!m_hasBegun) {
        if (m_timeCount < kBuildUpTime) {
            return;
        }
        m_hasBegun = true;
        // The sweep counts from zero, so step 0 of both axes falls due in this same update.
        m_timeCount = 0;
    }
    Advance(m_rows);
    Advance(m_columns);
    if (m_rows.isDone && m_columns.isDone && m_timeCount >= kSweepTime) {
        Done();
    }
}

void ElimSquareStripedCmd::Advance(Sweep& sweep) {
    // Catches up after a long frame: if step 1 was the last and the floor gives 3, steps 2 and 3
    // both run now.
    while (!sweep.isDone && sweep.step <= engine::FloorToInt(m_timeCount * GameTuning::STRIPED_EXPLODE_SPEED)) {
        for (BlastLane& lane : sweep.lanes) {
            lane.Sweep(sweep.step, std::bind_front(&ElimSquareStripedCmd::ElimCellAt, this));
        }
        Engine::Instance()->StartSideEliminate();
        Engine::Instance()->StartSideShake();
        // Blocked lanes hit nothing more, but the sweep runs on to the edges, and keeps the centre's longer delay.
        sweep.isDone =
            std::ranges::all_of(sweep.lanes, [&](const BlastLane& lane) { return lane.HasLeftRange(sweep.step); });
        // Raised after the test above, which asks about the step that has just been swept.
        ++sweep.step;
    }
}

bool ElimSquareStripedCmd::ElimCellAt(GridPosition pos, Vector2 direction, const Ref<CellModel>& jamSourceCell) const {
    const Ref<Engine> rules = Engine::Instance();
    const Vector2 offset{pos.col - m_centre.col, pos.row - m_centre.row};
    // Keeps only the part of the offset that points away from the middle lane. In a row sweep an
    // offset of (5, 1) gives (0, 1); in a column sweep (1, 4) gives (1, 0). The middle lane gives
    // zero, and so shakes nothing.
    const Vector2 outward = direction.x != 0 ? Vector2(0, offset.y) : Vector2(offset.x, 0);
    if (!IsNoDirection(outward)) {
        rules->TryAddSideShake(pos, {outward}, kSideShakeMagnitude);
    }
    // An outer lane may run beside the active range.
    const Ref<CellModel> cell = Running::GridModel_().GetActiveCellAt(pos);
    // Read before the hit, which may change the cell. The blocking cell is still hit itself; the
    // lane stops after it.
    const bool blocks = cell && cell->IsBlockStripedBomb();
    // The 3 x 3 block where rows and columns cross: an offset of (1, -1) belongs to it, (2, 0)
    // does not. Both sweeps pass through it.
    const bool isCentre = std::abs(offset.x) <= 1 && std::abs(offset.y) <= 1;
    rules->EliminateCell(cell, ElimSource::Bomb, false, jamSourceCell);
    rules->SetCellRecvDelayTime(cell, isCentre && !m_rows.isDone ? kCentreRecvDelay : kSweepTime);
    return !blocks;
}

void ElimSquareStripedCmd::Done() {
    // Both swapped pieces count as exploded, however many lines they made.
    Running::Log().bombExplode += 2;
    Running::RemoveView(m_view1);
    Running::RemoveView(m_view2);
    BaseCommand::Done();
}

} // namespace match3
