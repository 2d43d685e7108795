/*
 * Moves a creature at work by starting named tweens, which the matching Stop call finds by the
 * same name before it eases the creature back to its original pose. The build hop loops forever,
 * so it lasts until StopBuild, whereas going inside plays once.
 */
#include "garden/creatures/monster_anim.h"

#include "core/globals/globals.h"
#include "engine/tween/tweens.h"
#include "fx/components/component_rotates_with_movement.h"
#include "fx/tween/game_tween.h"
#include "garden/creatures/being.h"

namespace {

constexpr auto kHarvestAnimName = "Harvest_MonsterAnim";
constexpr auto kGoInsideAnimName = "Go Inside Home - Scale";
constexpr float kStrokeSeconds = 0.35f;
constexpr float kHarvestDegrees = 45;

} // namespace

// Takes its reference by value, since the coroutine still needs it after the wait.
Task<> MonsterAnim::PlayBuild(Ref<Being> drawnObject) {
    Vector2 hop{Globals::Random(-0.75f, 0.75f), Globals::Random(0.5f, 0.7f)};
    if (const auto& flipper = drawnObject->FlipController) {
        drawnObject->DisableFlipController();
        hop.x = Globals::Random(-0.5f, 0.5f) * (flipper->m_facing == FacingDirectionID::Right ? -1 : 1);
    }
    drawnObject->m_tweenBuildVFXThrottle = 0;
    engine::Tweens::LocalMove(drawnObject->LocalPositionAnimTarget(), {hop, 0}, kStrokeSeconds, engine::Axes::XY)
        .SetRelative()
        .SetLoops(engine::Tween::kForever, engine::LoopMode::PingPong)
        .SetName(k_BuildMonsterAnimName)
        .SetKind("moveby")
        .OnLoop(Guard(drawnObject, [drawnObject] { drawnObject->TweenBuildOnUpdateCallback(k_BuildMonsterAnimName); }));

    // Waits for the first stroke only, during which the flip controller stays off; the hop itself
    // goes on after this returns.
    co_await WaitSeconds(kStrokeSeconds);
    drawnObject->EnableFlipController();
}

void MonsterAnim::StopBuild(const Ref<Being>& drawnObject) {
    GameTween::StopByName(drawnObject->LocalPositionAnimTarget(), k_BuildMonsterAnimName);
    GameTween::EaseBackToOriginalPosition(drawnObject);
    // Turned on here too, as the work may stop before PlayBuild's wait of 0.35 seconds is over.
    drawnObject->EnableFlipController();
}

void MonsterAnim::PlayHarvest(const Ref<DrawnObject>& drawnObject) {
    // Clears the tilt first, because the swing is relative and would otherwise start from a
    // leftover angle.
    drawnObject->Object()->SetLocalEulerAngles({Vector2(drawnObject->Object()->LocalEulerAngles()), 0});
    GameTween::RotateByWithCallback(drawnObject, kHarvestAnimName, kStrokeSeconds, kHarvestDegrees, LoopType::PingPong,
                                    engine::Ease::OutQuad);
}

void MonsterAnim::StopHarvest(const Ref<DrawnObject>& drawnObject) {
    GameTween::StopByName(drawnObject->Object(), kHarvestAnimName);
    // Stopping can leave the creature in mid-swing, so it is turned back.
    GameTween::EaseBackToOriginalRotation(drawnObject);
}

void MonsterAnim::PlayGoInside(const Ref<DrawnObject>& monster, const Ref<DrawnObject>& home) {
    if (!home)
        return;
    GameTween::ScaleTo(monster, kGoInsideAnimName, k_PlayGoInside_AnimTime, 0,
                       GameTween::GetRelativeScaleFactor(monster, 0.5f), LoopType::None);
    GameTween::PunchScale(home, "Go Inside Home - Home Punch", 0.1f, true);
}

void MonsterAnim::StopGoInside(const Ref<DrawnObject>& monster) {
    GameTween::StopByName(monster->Object(), kGoInsideAnimName);
    GameTween::EaseBackToOriginalScale(monster);
}
