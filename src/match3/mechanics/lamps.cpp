/*
 * Switches lamps on and, once all of them are on, lets them go out together. The invincible flag
 * marks a lamp as lit, so Start must set it before AllLampOpen looks at the board. Only the
 * command that finds all lamps lit stays alive to wait for them; the others end within Start.
 */
#include "match3/mechanics/lamps.h"

#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/mechanics/views/element_lamp.h"
#include "match3/model/grid/grid_model.h"

namespace match3 {
namespace {

constexpr float kReceiveDelay = 0.334f;
constexpr float kFirstLampDelay = 0.6f;
constexpr float kAfterLastLamp = 0.5f;

Ref<ElementLamp> LampAt(const Ref<CellModel>& cell) {
    return Running::ViewOf(cell->Element).As<ElementLamp>();
}

} // namespace

void ElimLampCmd::Start() {
    if (const Ref<Element> view = Running::ViewOf(m_element); view && m_element->LastHp != m_element->Hp())
        view->OnHPChange();
    if (m_element->IsDead()) {
        Engine::Instance()->SetCellRecvDelayTime(m_element->Range(), kReceiveDelay);
        return Done();
    }
    m_element->SetIsInvincible(true);
    if (AllLampOpen())
        CollectAllLamps();
    else
        Done();
}

bool ElimLampCmd::AllLampOpen() {
    m_lampCells = Engine::GetActiveCells(Running::GridModel_(), ElementType::Lamp);
    return std::ranges::all_of(m_lampCells, [](const Ref<CellModel>& cell) { return cell->Element->IsInvincible(); });
}

void ElimLampCmd::CollectAllLamps() {
    for (const Ref<CellModel>& cell : m_lampCells) {
        if (const Ref<ElementLamp> lamp = LampAt(cell)) {
            // The ring is the larger of the two distances, so a lamp two columns and one row away
            // is in ring 2 and waits for the first delay plus two spreads.
            const int ring = std::max(std::abs(cell->col - m_element->Col), std::abs(cell->row - m_element->Row));
            m_delay = kFirstLampDelay + ElementLamp::DIE_SPREAD_DLEAY * static_cast<float>(ring);
            lamp->DelayToDie(m_delay);
        }
    }
    // Here m_delay belongs to the last lamp in the list, which need not be the farthest, so Update
    // also asks the lamps themselves.
    m_delay += kAfterLastLamp;
}

// The lamps keep their own time, so on a wide or a hurried board one may still be waiting when the delay is over.
void ElimLampCmd::Update(float deltaTime) {
    const auto isWaiting = [](const Ref<CellModel>& cell) { return LampAt(cell) && LampAt(cell)->IsWaitingToDie(); };
    m_delay -= deltaTime * Engine::currentAccelerate;
    if (!IsDone() && m_delay < 0 && std::ranges::none_of(m_lampCells, isWaiting))
        Done();
}

} // namespace match3
