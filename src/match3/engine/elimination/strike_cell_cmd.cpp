/*
 * Strikes one cell frame by frame until its marked layers are gone or have used up their strikes.
 * The first Update marks the obstacle, element and addition and gives the element its number of
 * strikes; each Update then lands at most one strike through Engine, trying the layers in that
 * order. ClearCellCmd adds a hold on refilling and its own treatment of doors.
 */
#include "match3/engine/elimination/strike_cell_cmd.h"

#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/mechanics/views/element_lawnmower.h"
#include "match3/model/grid/grid_model.h"
#include "match3/view/element.h"
#include "match3/view/grid.h"

namespace match3 {

// The first strike comes in the frame that marks the layers; the command ends in the frame after the last.
void StrikeCellCmd::Update(float) {
    if (m_stage == Stage::Marking) {
        MarkLayers();
        m_stage = Stage::Striking;
    }
    // With a single strike to give, frame one marks and hits, frame two finds nothing left and
    // sets Finished, and frame three calls Done.
    if (m_stage == Stage::Finished) {
        Done();
    } else if (!Strike()) {
        m_stage = Stage::Finished;
    }
}

void StrikeCellCmd::MarkLayers() {
    const CellModel& cell = *m_targetCell;
    m_obstacle.item = cell.Obstacle;
    m_element = {cell.Element, cell.HasElement() ? Prepare(cell.Element) : 0};
    // Ice under water never breaks.
    if (cell.HasAddition() && !(cell.IsFill && cell.Addition()->IsIceLayer())) {
        m_addition.item = cell.Addition();
    }
}

// Besides counting, this changes the piece itself, so it must run once per command, before the
// first strike.
int StrikeCellCmd::Prepare(const Shared<ElementModel>& element) const {
    if (m_source == ElimSource::Lawnmower && (element->IsMusicNote() || element->IsColorBomb())) {
        return 0;
    }
    switch (element->Type) {
    case ElementType::EndlessWell: return 1;
    // A lamp at 1 hit point is spared; at 3 it takes one strike and no more.
    case ElementType::Lamp: return element->Hp() == 1 ? 0 : 1;
    case ElementType::TrainCarriage: return 0;
    case ElementType::AntiqueBox:
    case ElementType::MiceBox: element->SetHp(1); break;
    case ElementType::Alternater:
    case ElementType::Telephone: element->SetIsInvincible(false); break;
    case ElementType::Door: Running::GridModel_().UseSpoonOnDoor(element); break;
    case ElementType::Umbrella:
        element->SetHp(1);
        // The colors still to get move over to those got, and the exchange leaves the first list
        // empty.
        engine::AddRange(element->UmbrellaColorsGot, std::exchange(element->UmbrellaColorsToGet, {}));
        break;
    case ElementType::Lawnmower:
        Running::GridModel_().UseSpoonOnLawnmower(element);
        if (const auto view = Running::ViewOf(element).As<ElementLawnmower>()) {
            view->FullProgressValue();
        }
        return 0;
    default: break;
    }
    // A color bomb takes one strike here; from a lawnmower it has already been given 0 above.
    return element->IsColorBomb() ? 1 : kPlentyOfStrikes;
}

bool StrikeCellCmd::Layer::TakeStrike(const Shared<ItemModel>& present) {
    // The count comes last, so a strike is spent only if the other tests pass. A piece that has
    // since replaced the marked one fails the comparison and isn't hit.
    return item && item == present && item->CanUseProp(PropsType::Spoon) && strikesLeft-- > 0;
}

bool StrikeCellCmd::Strike() {
    const Ref<Engine> rules = Engine::Instance();
    const CellModel& cell = *m_targetCell;
    if (m_obstacle.TakeStrike(cell.Obstacle) || m_element.TakeStrike(cell.Element)) {
        rules->EliminateCell(m_targetCell, m_source);
    } else if (m_addition.TakeStrike(cell.Addition())) {
        // Directly, since a hit on the cell would go to whatever was spared above it.
        Running::Board().ShakeCurtain(m_targetCell);
        rules->CrushAddition(cell.Addition(), true);
    } else {
        return false;
    }
    rules->StartSideEliminate();
    return true;
}

void ClearCellCmd::MarkLayers() {
    // The base goes first, so the 1 set below overrides whatever its spoon has left on the door.
    StrikeCellCmd::MarkLayers();
    if (m_targetCell->HasElement(ElementType::Door)) {
        m_targetCell->Element->SetHp(1);
    }
}

void ClearCellCmd::Update(float deltaTime) {
    // Set anew each frame for as long as the command runs. A delay of 0 leaves the cell's own
    // value alone.
    if (m_recieveDelayTime > 0) {
        Engine::Instance()->SetCellRecvDelayTime(m_targetCell, m_recieveDelayTime);
    }
    StrikeCellCmd::Update(deltaTime);
}

} // namespace match3
