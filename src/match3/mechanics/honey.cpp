/*
 * Spreads honey outwards from a broken jar along its row or column. SplashHoneyCmd turns elapsed
 * time into a distance and hands the cells on both sides to Engine::SplashHoney, which changes the
 * model first and then queues the command that shows it.
 */
#include "match3/mechanics/honey.h"

#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/level/level_model.h"
#include "match3/model/add_addition_cmd.h"
#include "match3/model/grid/grid_model.h"
#include "match3/model/steps.h"
#include "match3/view/effect_controller.h"

namespace match3 {

bool Engine::SplashHoney(const Cell& cell) {
    if (!cell->CanHoney()) {
        return false;
    }
    // The earlier addition is kept, because the command that follows needs it beside the new one.
    const Shared<AdditionModel> before = cell->AddAddition(AdditionType::Honey, 1);
    m_level->TryAddReqItemToTargets(ItemType::Addition, ToInt(AdditionType::Honey), ElementColor::None);
    Commander_.Run<AddAdditionCmd>(cell->Addition(), before);
    return true;
}

// Jars come only from the layout and the refill, so their turn at the end of a round changes nothing.
void Engine::HoneyJarCreate() {}

SplashHoneyCmd::SplashHoneyCmd(const Shared<ElementModel>& element)
    : SplashHoneyCmd(element->Position(), static_cast<HoneyJarType>(element->SubType)) {}

void SplashHoneyCmd::Start() {
    Running::Effects().ShowSplashHoneyEffect(m_jar.row, m_jar.col, m_type == HoneyJarType::Vertical ? 90 : 0);
}

void SplashHoneyCmd::Update(float deltaTime) {
    constexpr float kCellsPerSecond = 8;
    constexpr float kShortestTime = 0.4f;
    m_timeCount += deltaTime;
    // A long frame catches up on every distance that is due. At 0.3 seconds, 8 * 0.3 is 2.4, so
    // distances 0, 1 and 2 are done by then.
    while (!m_elimDone && m_elimStep <= static_cast<int>(kCellsPerSecond * m_timeCount)) {
        m_elimDone = !Splash(m_elimStep++);
    }
    if (m_elimDone && m_timeCount >= kShortestTime) {
        Done();
    }
}

bool SplashHoneyCmd::Splash(int distance) const {
    const Ref<Engine> rules = Engine::Instance();
    const Vector2 way = (m_type == HoneyJarType::Vertical ? kStepUp : kStepRight) * static_cast<float>(distance);
    bool isInside = false;
    for (const GridPosition pos : {Step(m_jar, -way), Step(m_jar, way)}) {
        // The range is tested and not the cell, so a hole in the board does not stop the splash.
        isInside |= rules->Grid->activeRange.Contains(pos);
        if (const Ref<CellModel> cell = rules->Grid->GetActiveCellAt(pos)) {
            rules->SplashHoney(cell);
        }
    }
    rules->StartSideEliminate();
    rules->StartSideShake();
    return isInside;
}

} // namespace match3
