/*
 * Shows the outcome of a hit on an element and, for a piece that grants moves, pays them out.
 * Start sets how long the element's cells wait before they receive new pieces, then refreshes the
 * view if there is one. The variant for granted moves keeps that Start, but its Update launches a
 * flying copy and calls Done in the same frame. The level's move count therefore rises before the
 * copy lands, and the display is told through a callback handed to the flight.
 */
#include "match3/engine/elimination/elim_element_cmd.h"

#include "core/extensions/custom_extension.h"
#include "fx/actions/actions.h"
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/level/hud/level_top_bar.h"
#include "match3/level/level_model.h"
#include "match3/level/variable_speed_config.h"
#include "match3/view/asset_utility.h"
#include "match3/view/effect_controller.h"
#include "match3/view/element.h"
#include "platform/common/event_manager.h"

namespace match3 {
namespace {

constexpr float kAddStepShowTime = 0.84f;

// The answer can depend on the outcome of the hit: a Waffle that survives gives 0.5, a dead one 0.
// Types without a case of their own take normalRecvDelay.
float ReceiveDelayOf(const ElementModel& element) {
    switch (element.Type) {
    case ElementType::Waffle: return element.IsDead() ? 0 : 0.5f;
    case ElementType::AntiqueBox: return 0.2f;
    case ElementType::MiceBox: return 0;
    case ElementType::Table: return 1;
    case ElementType::FireWork: return 0.8f;
    case ElementType::FlyMob: return Running::Timings().elimVar.flyMobRecvDelay;
    default: return Running::Timings().elimVar.normalRecvDelay;
    }
}

} // namespace

// m_view is declared after m_element, so the element is already stored when ViewOf reads it;
// swapping the two declarations would break this.
ElimElementCmd::ElimElementCmd(Shared<ElementModel> element)
    : m_element(std::move(element)), m_view(Running::ViewOf(m_element)) {}

void ElimElementCmd::Start() {
    // Set before the check for a view, because the cells need their delay even when there is
    // nothing to show.
    Engine::Instance()->SetCellRecvDelayTime(m_element->Range(), ReceiveDelayOf(*m_element));
    if (!m_view) {
        return;
    }
    if (m_element->IsTrigger) {
        m_view->OnTriggerCDChange();
    }
    if (m_element->LastHp != m_element->Hp()) {
        m_view->OnHPChange();
    }
}

ElimAddStepElemCmd::ElimAddStepElemCmd(Shared<ElementModel> element) : ElimElementCmd(std::move(element)) {
    if (m_view) {
        // StartFly falls back on this place if the view has gone by the time it runs.
        m_originWorldPos = m_view->Object()->Position();
    }
}

void ElimAddStepElemCmd::Update(float) {
    StartFly();
    Done();
}

void ElimAddStepElemCmd::Done() {
    // In the bonus phase the piece still flies but adds nothing. Otherwise SubType is the number
    // of moves granted: 12 left and a SubType of 5 make 17.
    if (!Running::IsBonusPhase()) {
        Running::Level().SetMoves(Running::Level().Moves() + m_element->SubType);
    }
    ElimElementCmd::Done();
}

void ElimAddStepElemCmd::StartFly() {
    const Ref<SceneObject> holder = Running::Effects().uiEffectsHolder;
    // A fresh view of the same model does the flying, so the flight does not depend on m_view.
    const Ref<SceneObject> flyer = AssetUtility::CreateElement(m_element, false)->Object();
    flyer->SetActive(true); // A dead piece's view hides itself.
    CustomExtension::ShowSpineAnim(flyer, "AddStep_show");
    Running::ShowEffect("Effects/Particle/target/target_flying", PlaceOf(m_element->Position()), 2);

    flyer->SetPosition(m_view ? m_view->Object()->Position() : m_originWorldPos);
    Running::Effects().LiftIntoUi(flyer);

    // Runs 0.84 s later, when the command is already done, so it captures its own handles and not
    // this.
    const auto fly = [flyer, holder] {
        const Ref<SceneObject> trail = AssetUtility::InstantiatePrefab("Effects/Particle/target/target_flying2");
        trail->SetParent(holder, false);
        trail->SetLocalPosition(flyer->LocalPosition());
        constexpr int kCurve = EffectController::CURVE_COLLECTION;
        Running::Effects().ItemFlyToTargetByAnimCurve(flyer, 0, true, 0, kCurve, UpdateMoveDisplay, false, false);
        Running::Effects().ItemFlyToTargetByAnimCurve(trail, 0, true, 1, kCurve, {}, false, true);
    };
    CustomActionExtension::RunActions(flyer, KDelayTime(kAddStepShowTime), WqCallFunc(flyer.Get(), fly));
}

// Static, because the command is over when the flight calls it. It reports the move count as it
// stands at that moment.
void ElimAddStepElemCmd::UpdateMoveDisplay() {
    EventManager::ExecuteEvent(LevelTopBar::MOVES_START_UPDATE, Running::Level().Moves());
}

} // namespace match3
