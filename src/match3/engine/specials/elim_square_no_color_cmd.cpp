/*
 * Fires an area blast in a single update, and then holds the command open for a short closing
 * time. The stages run from Fused to Closing, with Flying in between when the piece is a plane;
 * landing callbacks, not the clock, end that stage. The merged form uses the same path after a
 * combining delay and may widen the blast. The magic mirror command stands apart, and does all its
 * work in one update.
 */
#include "match3/engine/specials/elim_square_no_color_cmd.h"

#include "match3/engine/engine.h"
#include "match3/engine/matching/match_info.h"
#include "match3/engine/running.h"
#include "match3/level/level_controller.h"
#include "match3/model/config/game_tuning.h"
#include "match3/model/grid/grid_model.h"
#include "match3/view/camera/camera_shake.h"
#include "match3/view/effect_controller.h"
#include "match3/view/element.h"
#include "settings/audio/audio_manager.h"

namespace match3 {
namespace {

constexpr float kClosingTime = 0.114f;
constexpr float kRecvDelay = 0.2f;
constexpr float kExtraLargeRecvDelay = 0.35f;
constexpr int kBlastShake = 1;

// Such a bomb is weaker, but keeps its corners.
bool IsRainbowBigBomb(const ElementModel& element) {
    return element.IsBigBomb() && element.isMadeByRainbow;
}

} // namespace

// The members initialised from m_element are declared after it, so they can read it once the
// argument has been moved. They allow for a null piece, which gives an invalid centre and no swap
// lock.
ElimSquareNoColorCmd::ElimSquareNoColorCmd(Shared<ElementModel> element, int power, bool locksSwaps)
    : m_element(std::move(element)),
      m_power(m_element && IsRainbowBigBomb(*m_element) ? 1 : power),
      m_view(Running::ViewOf(m_element)),
      m_centre(m_element ? m_element->Position() : GridPosition::invalid),
      m_locksSwaps(locksSwaps && m_element) {
    // Kept now, because Bomb may remove the view before LaunchPlanes needs its place.
    if (m_view) {
        m_elementWorldPos = m_view->Object()->Position();
    }
    if (m_locksSwaps) {
        CellModel::cellLockedDicByBomb[m_centre] = m_power;
    }
}

void ElimSquareNoColorCmd::Start() {
    if (!m_element) {
        // Calls the base directly, so that a blast that never happened is not counted in the log.
        BaseCommand::Done();
    }
}

void ElimSquareNoColorCmd::Update(float deltaTime) {
    // Also stops a command without a piece here, since Bomb reads m_element unchecked.
    if (IsDone()) {
        return;
    }
    m_timeCount += deltaTime;
    if (m_stage == Stage::Fused) {
        Bomb();
        m_timeCount = 0;
        // Set before LaunchPlanes, which moves the stage on to Flying. In the other order the
        // command would close while the planes were still out.
        m_stage = Stage::Closing;
        // A plane takes off in the frame of its blast.
        if (m_element->IsPlane()) {
            LaunchPlanes();
        }
    } else if (m_stage == Stage::Closing && m_timeCount >= kClosingTime) {
        Done();
    }
}

void ElimSquareNoColorCmd::Bomb() {
    const Ref<Engine> rules = Engine::Instance();
    const Ref<CellModel> centre = rules->Grid->GetCellAt(m_centre);
    // The extra large blast holds back the refill for longer: 0.35 instead of 0.2.
    const float delay = m_power == EXTRA_LARGE_POWER ? kExtraLargeRecvDelay : kRecvDelay;
    Running::HitBordersAround(m_centre, m_power);
    for (const Ref<CellModel>& cell : rules->GetAdjacentCells(m_centre.row, m_centre.col, m_power, 0, {}, true,
                                                              IsRainbowBigBomb(*m_element), m_cornerSize)) {
        rules->EliminateCell(cell, ElimSource::Bomb, false, centre);
        rules->SetCellRecvDelayTime(cell, delay);
    }
    rules->StartSideEliminate();
    PlayEffect();

    // A fish sets this off on whatever it has hit, which looks after its own view.
    if (m_element->IsBomb() && m_element->IsDead()) {
        Running::RemoveView(m_view);
    }
    if (const Ref<CameraShake> shake = CameraShake::Current(); shake && m_power > 1) {
        shake->StartShake(kBlastShake);
    }
    if (m_power > 1) {
        rules->PlayShakeSquareEffect(m_centre);
    }
}

void ElimSquareNoColorCmd::PlayEffect() const {
    // The small blast is always drawn in blue, whatever the piece's colour; the other one takes
    // the piece's colour and scales with the power.
    if (m_power == 1 && (m_element->IsSquareBomb() || m_element->IsPlane())) {
        Running::Effects().ShowSBombEffect(ToInt(ElementColor::Blue), m_centre.row, m_centre.col);
        Running::PlaySound(AudioManager::plane);
    } else {
        Running::Effects().ShowSquareWithSquare(PlaceOf(m_centre), ToInt(m_element->Color()), m_power);
        Running::PlaySound(AudioManager::bomb);
    }
}

void ElimSquareNoColorCmd::LaunchPlanes() {
    // Update does nothing in this stage but add to the clock. It is set before the flight is
    // requested, so that it cannot overwrite the Closing that the last landing sets.
    m_stage = Stage::Flying;
    const auto onLanded = [this](const Ref<CellModel>& target) {
        if (target) {
            OnPlaneLanded(target);
        }
    };
    const auto onAllLanded = [this](const Engine::Cells&) {
        m_stage = Stage::Closing;
        // The clock has kept running during the flight, so without this the closing time would be
        // cut short or skipped.
        m_timeCount = 0;
    };
    // Both callbacks use this object and may run after the call has returned, which is why they go
    // through Guard.
    Running::Controller().PlayPlaneFlyTweenAsync(Running::GridModel_().GetCellAt(m_centre), m_elementWorldPos,
                                                 Guard(this, onLanded), m_playHitAudio, m_planeCount,
                                                 Guard(this, onAllLanded));
}

// A landing hits one cell with no area around it, and lets it refill without delay.
void ElimSquareNoColorCmd::OnPlaneLanded(const Ref<CellModel>& target) {
    const Ref<Engine> rules = Engine::Instance();
    Running::HitBordersAround(target->Pos(), 0);
    rules->EliminateCell(target, ElimSource::Bomb);
    rules->SetCellRecvDelayTime(target, 0);
    rules->StartSideEliminate();
}

void ElimSquareNoColorCmd::Done() {
    // Without a lock of its own the command must leave the entry alone, as another command may
    // have set it for the same cell.
    if (m_locksSwaps) {
        CellModel::cellLockedDicByBomb.erase(m_centre);
    }
    ++Running::Log().bombExplode;
    BaseCommand::Done();
}

ElimSquareSquareNoColorCmd::ElimSquareSquareNoColorCmd(const Shared<ElementModel>& element1,
                                                       const Shared<ElementModel>& element2)
    : ElimSquareNoColorCmd(element1, 2), m_view2(Running::ViewOf(element2)) {
    // Two of a kind, if big bombs or vertical-and-bomb pieces, reach 3 cells to each side instead
    // of 2, so the square is 7 cells wide and not 5, with larger corners cut off.
    if (element1->BombKind() == element2->BombKind() && (element1->IsBigBomb() || element1->IsVertAndBomb())) {
        m_power = EXTRA_LARGE_POWER;
        m_cornerSize = 2;
    }
}

void ElimSquareSquareNoColorCmd::Start() {
    if (m_view2) {
        m_view2->Object()->SetLocalScale(Vector3(0));
    }
    Running::Effects().ShowCommonCombination(PlaceOf(m_element->Position()));
    Running::PlaySound(AudioManager::bomb);
}

void ElimSquareSquareNoColorCmd::Update(float deltaTime) {
    if (!m_isCombineDone) {
        // The base class shares this clock, but its first stage does not read it and then resets
        // it, so the merge time does not eat into the closing time.
        m_timeCount += deltaTime;
        // Held in a flag because the base class sets the clock back to zero after the blast;
        // comparing the time again would then start a second merge.
        m_isCombineDone = m_timeCount >= GameTuning::COMPLEX_COMBIN_TIME;
    }
    if (m_isCombineDone) {
        ElimSquareNoColorCmd::Update(deltaTime);
    }
}

void ElimSquareSquareNoColorCmd::Done() {
    ++Running::Log().bombExplode;
    Running::RemoveView(m_view2);
    ElimSquareNoColorCmd::Done();
}

void ElimSquareMagicMirrorCmd::Update(float) {
    constexpr int kPower = 2;
    const Ref<Engine> rules = Engine::Instance();
    const CellModel& centre = *m_info->complexFixedCell;
    Running::Effects().ShowSquareWithSquare(PlaceOf(centre.Pos()), ToInt(ElementColor::MagicMirror), kPower);
    for (const Ref<CellModel>& cell : rules->GetAdjacentCells(centre.row, centre.col, kPower, 0, {}, false, false)) {
        // Cells of the match are not hit here, but they get the same refill delay as the rest of
        // the blast.
        if (!engine::Contains(m_info->matchCells, cell)) {
            rules->EliminateCell(cell, ElimSource::Bomb);
        }
        rules->SetCellRecvDelayTime(cell, GameTuning::SQUARE_EXPLODE_RECV_DELAY);
    }
    rules->StartSideEliminate();
    Done();
}

} // namespace match3
