/*
 * Takes a colour for an umbrella and, if the umbrella is dead by then, plays its burst while rings
 * clear the board around it. Start does the bookkeeping and PrepareBurst sets two separate clocks.
 * Update runs one for the show and one for the rings, and ends the command when both are through.
 * An umbrella that lives keeps the defaults, Over and no rings, and is done at the first Update.
 */
#include "match3/mechanics/umbrella.h"

#include "engine/rig/rig.h"
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/model/grid/grid_model.h"
#include "match3/view/effect_controller.h"
#include "match3/view/element.h"
#include "match3/view/grid.h"

namespace match3 {

// The view is looked up from the member, since the parameter has been moved from by then; this
// needs m_element declared before m_view.
ElimUmbrellaCmd::ElimUmbrellaCmd(Shared<ElementModel> element, ElementColor sideElimColor, int targetIndex)
    : m_element(std::move(element)),
      m_view(Running::ViewOf(m_element)),
      m_sideElimColor(sideElimColor),
      m_targetIndex(targetIndex) {}

void ElimUmbrellaCmd::Start() {
    if (m_sideElimColor != ElementColor::None) {
        m_element->UmbrellaColorsToGet.Remove(m_sideElimColor);
        m_element->UmbrellaColorsGot.push_back(m_sideElimColor);
    }
    if (m_element->LastHp != m_element->Hp()) {
        if (m_view) {
            m_view->OnHPChange();
        }
        m_element->UmbrellaColorsNum = engine::CountOf(m_element->UmbrellaColorsGot);
    }
    if (m_element->IsDead()) {
        PrepareBurst();
    }
}

void ElimUmbrellaCmd::PrepareBurst() {
    const GridRange own = m_element->Range();
    const GridRange board = Running::GridModel_().activeRange;
    // The first ring comes after 0.78 + 1.31 = 2.09 s, about when the second effect plays. The
    // umbrella's own cells are held one ring gap longer, 2.29 s.
    Engine::Instance()->SetCellRecvDelayTime(own, BOOM_DELAY + COLOR_BOMB_DELAY + ElIM_ANIM_DURATION);
    // The farthest side sets the number of rings: on a board of rows and columns 0 to 8, an
    // umbrella on 3 to 4 has 4 cells beyond it one way and 3 the other, so there are 4.
    m_maxRange = std::max({board.maxCol() - own.maxCol(), own.minCol - board.minCol, board.maxRow() - own.maxRow(),
                           own.minRow - board.minRow});
    m_delay = ElIM_ANIM_DURATION + COLOR_BOMB_DELAY;
    m_viewStep = Show::Lift;
    m_viewCount = ElIM_ANIM_DURATION;
}

void ElimUmbrellaCmd::Update(float deltaTime) {
    const float passed = deltaTime * Engine::currentAccelerate;
    const bool hasRingsLeft = m_elimRange <= m_maxRange;
    if (m_viewStep == Show::Over && !hasRingsLeft) {
        Done();
        return;
    }
    m_viewCount -= passed;
    if (m_viewCount < 0) {
        AdvanceShow();
    }
    m_delay -= passed;
    if (hasRingsLeft && m_delay < 0) {
        EliminateRing(m_elimRange++);
        m_delay = BOOM_DELAY;
    }
}

void ElimUmbrellaCmd::AdvanceShow() {
    switch (m_viewStep) {
    case Show::Lift:
        if (m_view) {
            Running::Board().SetBetweenItemTopAndEffect(m_view->Object());
            Running::Effects().DoShowEffectAndDestroy("Effects/Particle/umbrella/Umbrella_eliminate", Vector3(0), 2, 1,
                                                      m_view->anim()->Object()->Child(0));
        }
        m_viewStep = Show::Burst;
        m_viewCount = COLOR_BOMB_DELAY;
        break;
    case Show::Burst:
        Running::ShowEffect("Effects/Particle/color_colorbomb_hop/ColorBomb_ColorBomb_2",
                            PlaceOf(m_element->Position()) + Vector3(0.5f, 0.5f, 0), 2);
        m_viewStep = Show::Collect;
        m_viewCount = 0.15f;
        break;
    case Show::Collect:
        if (m_view) {
            m_view->ShowCollectAnim(m_targetIndex);
            Running::Board().RemoveFromMap(m_view); // It lingers unseen, and then destroys itself.
        }
        m_viewStep = Show::Over;
        break;
    // Reached on later frames while rings are still spreading.
    case Show::Over: break;
    }
}

void ElimUmbrellaCmd::EliminateRing(int distance) const {
    constexpr float kRecvDelay = 1.2f;
    const auto grown = [own = m_element->Range()](int by) {
        return GridRange::Get(own.minRow - by, own.minCol - by, own.maxRow() + by, own.maxCol() + by);
    };
    const Ref<Engine> rules = Engine::Instance();
    for (const Ref<CellModel>& cell : rules->Grid->CellsIn(grown(distance))) {
        // Leaves just the border: around an umbrella of 2 by 2, ring 1 is 4 by 4 less 2 by 2, or
        // 12 cells.
        if (rules->Grid->IsActiveCell(cell) && !grown(distance - 1).Contains(cell->Pos())) {
            rules->EliminateCell(cell, ElimSource::Umbrella);
            rules->SetCellRecvDelayTime(cell, kRecvDelay);
        }
    }
    rules->StartSideEliminate();
}

} // namespace match3
