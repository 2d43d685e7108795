/*
 * Keeps the goals and the move counter on screen in step with the running level. While enabled it
 * is bound to the LevelTargets property and to two EventManager events: a goal change is matched
 * to a slot by its place in the level's target list, and a moves event is passed on to the moves
 * panel. The position getters give world points for flights to land on, and the arrival effect
 * plays at the moves panel's own landing point.
 */
#include "match3/level/hud/level_top_bar.h"

#include "core/wq/model_binder.h"
#include "fx/actions/actions.h"
#include "match3/engine/game_manager.h"
#include "match3/level/hud/top_bar_moves_panel.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/model/model_prop_key.h"
#include "match3/view/effect_controller.h"
#include "match3/view/goals/require.h"
#include "platform/common/event_manager.h"

namespace match3 {

constexpr Vector3 kMovesLandingOffset{0.45f, 0, 0};
constexpr float kArrivalEffectTime = 1.2f;

REGISTER_COMPONENT(LevelTopBar);

void LevelTopBar::Describe(Fields& fields) {
    fields.Add("TB_LevelIndex", TB_LevelIndex);
    fields.Add("movesPanel", movesPanel);
    fields.Add("requires", requires_);
    fields.Add("moveImage", moveImage);
    fields.Add("rewardImage", rewardImage);
    fields.Add("blackMask_TopBar", blackMask_TopBar);
}

void LevelTopBar::OnEnabled() {
    ModelBinder::BindProp(ModelPropKey::LevelTargets, this, &LevelTopBar::OnTargetsChanged);
    EventManager::RegisterEvent(LEVEL_MOVES_VIEW_UPDATE_INSTANT, this, &LevelTopBar::OnMovesViewUpdated);
    EventManager::RegisterEvent(MOVES_START_UPDATE, this, &LevelTopBar::OnMovesViewStartUpdated);
}

// Releases the same keys and methods that OnEnabled binds, pair by pair. A binding added there
// needs its release here, or a disabled bar would still be called.
void LevelTopBar::OnDisabled() {
    ModelBinder::UnbindProp(ModelPropKey::LevelTargets, this, &LevelTopBar::OnTargetsChanged);
    EventManager::UnregisterEvent(LEVEL_MOVES_VIEW_UPDATE_INSTANT, this, &LevelTopBar::OnMovesViewUpdated);
    EventManager::UnregisterEvent(MOVES_START_UPDATE, this, &LevelTopBar::OnMovesViewStartUpdated);
}

// Call it with a level running and the moves panel set; the text for the level number may be
// absent.
void LevelTopBar::Init() const {
    movesPanel->SetMoves(LevelController::Current()->Level->Moves());
    if (TB_LevelIndex)
        TB_LevelIndex->SetText(std::to_string(GameManager::GetInstance()->CurrLevel()));
}

// `at` throws for an index outside the slots, a negative one included.
Ref<SceneObject> LevelTopBar::GetRequireObj(int index) const {
    return requires_.at(index)->Object();
}

Ref<SceneObject> LevelTopBar::GetMovesPanel() const {
    return movesPanel->Object();
}

Vector3 LevelTopBar::GetMovesPanelPos() const {
    // Without a panel the result is the offset alone, (0.45, 0, 0).
    return (movesPanel ? movesPanel->Object()->Position() : Vector3(0)) + kMovesLandingOffset;
}

Vector3 LevelTopBar::GetRequireTargetPos(int index, const Ref<SceneObject>& relativeTo) const {
    // Returns the zero vector before GetRequireObj could throw.
    if (index < 0 || index >= engine::CountOf(requires_))
        return Vector3(0);
    const Vector3 point = GetRequireObj(index)->Child(0)->Position() + requires_[index]->GetCollectFlyTargetOffset();
    return relativeTo ? relativeTo->InverseTransformPoint(point) : point;
}

void LevelTopBar::OnTargetsChanged(const std::any& value) {
    const auto& change = std::any_cast<const TargetModelChangeInfo&>(value);
    const Shared<TargetModel>& goal = change.targetModel;
    const Ref<LevelController> controller = LevelController::Current();
    // The place in the level's targets is used as the place in `requires_`, so both lists must
    // keep the same order. With no level running the index is -1 and the change is dropped below.
    const int index = controller && controller->Level ? engine::IndexOf(controller->Level->targets, goal) : -1;
    if (index < 0 || index >= engine::CountOf(requires_) || requires_[index]->Completed())
        return;

    const Ref<Require>& icon = requires_[index];
    if (goal->CountArrival(change)) {
        ModelBinder::OnPropChanged(ModelPropKey::LevelTargetSatisfied, goal);
        icon->ShowCompleteAnim(goal);
    }
    // The change is added to the number shown, which stops at zero: 2 left and a change of -3 show
    // 0, not -1.
    icon->SetNum(std::max(icon->num() + change.changeValue, 0));
    if (change.showAnim)
        icon->ShowCollectAnimAndPlaySound();
    if (goal->Type == ItemType::Collection)
        icon->ShowParticleEffect("Effects/Particle/target/arrived_target", 3);
}

void LevelTopBar::OnMovesViewUpdated(int leftMoves) {
    movesPanel->SetMoves(leftMoves);
}

void LevelTopBar::OnMovesViewStartUpdated(int moves) {
    movesPanel->StartUpdateMovesAnim(moves);
    ShowArrivedNumberEffect();
}

void LevelTopBar::ShowArrivedNumberEffect() {
    const Ref<EffectController> effects = EffectController::Current();
    // The flag is set and its old value tested in one step, so a call during a running effect does
    // nothing. Without an EffectController the test ends early and the flag stays false, leaving
    // later calls free to show the effect.
    if (!effects || std::exchange(m_isShowingArrivedMove, true))
        return;
    const Vector2 place = effects->uiEffectsHolder->InverseTransformPoint(GetMovesPanelPos());
    effects->ShowEffectAndDestroy("Effects/Particle/number/arrived_number", Vector3(place, 0), 0, kArrivalEffectTime, 1,
                                  effects->uiEffectsHolder);
    // Lowers the flag after the same 1.2 seconds that the effect is given, so the next one can
    // start only then.
    CustomActionExtension::RunActions(this, KDelayTime(kArrivalEffectTime),
                                      WqCallFunc(this, [this] { m_isShowingArrivedMove = false; }));
}

} // namespace match3
