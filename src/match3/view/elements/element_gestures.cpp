// The short clips and motions that others ask of a piece.

#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"
#include "fx/actions/actions.h"
#include "match3/level/variable_speed_config.h"
#include "match3/model/steps.h"
#include "match3/view/element.h"
#include "match3/view/elements/alarm_clock_number.h"

namespace match3 {
namespace {

using enum ElementType;

// Goes to ShowAnim as its last argument for swap clips only; other clips here leave that argument
// at its default.
constexpr float kSwapTimeScale = 1.3f;

std::string NoteLanding(Vector2 direction) {
    switch (DirectionUtil::V2ToDir(direction)) {
    case Direction::Down: return "drop_down";
    case Direction::RightDown: return "drop_downright";
    case Direction::LeftDown: return "drop_downleft";
    default: return "drop";
    }
}

} // namespace

// A popcorn bucket answers with its stage clip plus "d", then loops the plain stage: at TriggerCD
// 2 that is "2d" once, then "2". Types without a case ignore the tap.
void Element::ShowClickAnim() {
    switch (element()->Type) {
    case PopcornBucket: ShowAnim(PopcornStage() + "d"); return AddAnim(PopcornStage(), true);
    case Lock:
    case Clock: return ShowAnim("click");
    case AddStep: return ShowAnim("safe_click");
    case Climber:
    case CupCake:
    case EndlessWell:
    case Alternater:
        // A balloon on its way up must not have its flight cut short by a tap.
        if (CurrentAnimName() != "Balloon_fly_up")
            ShowAnim(m_animPrefix + "click");
        return;
    case Umbrella:
        // Only an umbrella at rest answers, so a tap cannot break off a strike.
        // OnAnimCompleteDelegate brings the still clip back afterwards, because the name ends in
        // "click".
        if (CurrentAnimName() == "still")
            ShowAnim("click", false, 0, false);
        return;
    default: return;
    }
}

void Element::ShowIdleAnim() {
    if (element()->IsJellyOrMarkedJelly())
        ShowAnim(fmt::format("brick_idle{}", engine::Random::Range(1, 4)));
    else
        ShowAnim(element()->IsButton() ? fmt::format("idle_{}", 5 - model()->Hp()) : "idle");
}

void Element::ShowHintAnim(Vector2 direction) {
    ShowAnim((element()->IsBomb() ? m_animPrefix : "") + "hint" + GetDirectionalName(direction), true);
}

void Element::ShowMoveAnim(bool active, Vector2 direction, float startTime) {
    if (element()->IsVertAndBomb()) {
        // True for exactly one cell along a row or a column. A diagonal step sums to 2 and no step
        // to 0, and neither moves the piece.
        const bool isSideStep = std::abs(RowStep(direction)) + std::abs(ColStep(direction)) == 1;
        const engine::Axes axis = ColStep(direction) != 0 ? engine::Axes::X : engine::Axes::Y;
        if (isSideStep)
            engine::Tweens::LocalMove(Object(), Object()->LocalPosition() + Vector3(direction, 0), 0.2f, axis);
        return;
    }
    // The piece that leads the swap takes "move0", the other "move1". A fly mob adds a letter for
    // its health, so a leading one with 1 hp plays "move0B" plus the direction.
    std::string name = active ? "move0" : "move1";
    if (element()->IsFlyMob())
        name += model()->Hp() == 1 ? "B" : "A";
    ShowAnim(name + GetDirectionalName(direction, !active), false, startTime, true, kSwapTimeScale);
}

// The piece is drawn towards the mower, against its travel.
void Element::ShowMoveToLawnmowerAnim(Direction lawnDirection) {
    if (!model()->IsSupportMoveToLawnmower())
        return;
    switch (lawnDirection) {
    case Direction::Up: return ShowAnim(ANIM_NAME_MOVE_INTO_LAWNMOWER_DOWN);
    case Direction::Down: return ShowAnim(ANIM_NAME_MOVE_INTO_LAWNMOWER_UP);
    case Direction::Left: return ShowAnim(ANIM_NAME_MOVE_INTO_LAWNMOWER_RIGHT);
    case Direction::Right: return ShowAnim(ANIM_NAME_MOVE_INTO_LAWNMOWER_LEFT);
    default: return;
    }
}

void Element::ShowInPlatform(int index) {
    // The index counts from 0 and the clips from 1: index 0 plays "entrance_1".
    if (element()->IsFlyMob())
        ShowAnim(fmt::format("entrance_{}", index + 1));
}

void Element::ShowFallingAnim(Vector2 direction) {
    if (!Match3Model::VariableConfig().animVar.fallAnim)
        return;
    // A refresh still waiting from an earlier hit is dropped and done now, before the falling clip
    // starts, so that it cannot come due in mid-fall. It runs even when none was waiting.
    if (element()->Type == FireWork) {
        CancelHpRefresh();
        ItemView::OnHPChange();
    }
    // The prefix rule is the reverse of the one in ShowHintAnim: here bombs go without it and the
    // others take it.
    ShowAnim((element()->IsBomb() ? "" : m_animPrefix) + "falling" + GetDirectionalName(direction));
}

void Element::ShowDroppedAnim(Vector2 direction) {
    if (Match3Model::VariableConfig().animVar.dropAnim)
        ShowAnim(element()->IsMusicNote() ? NoteLanding(direction)
                                          : m_animPrefix + "dropped" + GetDirectionalName(direction));
}

void Element::ShowBombAnim() {
    ShowAnim("bomb");
    if (element()->IsBomb())
        AddAnim("Bomb_still", true);
}

void Element::StopAnim() {
    if (anim())
        anim()->ClearTracks();
}

void Element::PlayAffectedAni() {
    if (anim() && anim()->frozen)
        ShowAnim("affected", false, 0, false);
}

void Element::ShowJump(bool, float jumpHeightScale) {
    if (!element()->IsUmbrella()) {
        Hop(0.16f * jumpHeightScale, 1.1f);
        return;
    }
    // The exchange tests and sets the flag in one step, so a second jump within the 0.867 seconds
    // is ignored. Without a childNode the flag stays untouched.
    if (!childNode || std::exchange(m_isJumping, true))
        return;
    PlayAffectedAni();
    Later(0.867f, [this] {
        // Another clip, such as a strike, may have started in the meantime and must not be
        // replaced.
        if (CurrentAnimName() == "affected")
            ShowStillAnim();
        m_isJumping = false;
    });
}

void Element::ShakeSlightly(const std::vector<ElementShakeInfo>& infos) {
    if (!childNode || std::exchange(IsElementShaking, true))
        return;
    CustomActionExtension::List steps;
    // The moves are relative, so the node comes back to its place only if the directions add up to
    // zero, as (0.1, 0) and (-0.1, 0) do.
    for (const ElementShakeInfo& info : infos)
        steps.push_back(KKMoveBy(info.time, Vector3(info.direction, 0)));
    // Has to stay the last step: until it runs, further shakes are refused. An empty list runs
    // this step alone.
    steps.push_back(WqCallFunc(this, [this] { IsElementShaking = false; }));
    CustomActionExtension::RunActions(childNode, steps);
}

// A rig is posed as it is drawn, so only the digits have to catch up.
void Element::PrepareForMask() {
    if (element()->Type == Clock && ClockNumber())
        ClockNumber()->PrepareForMask();
}

} // namespace match3
