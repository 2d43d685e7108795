/*
 * Draws an obstacle by turning its type and hit points into skin and clip names for the ItemView
 * base. A change of hit points first sets off the break effect, then redraws or destroys the view,
 * for a pretzel mostly after a delay. Collecting sends a separate flying object to the goal and
 * leaves this view where it is.
 */
#include "match3/view/obstacle.h"

#include "fx/actions/actions.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/view/asset_utility.h"
#include "match3/view/effect_controller.h"
#include "match3/view/grid.h"

namespace match3 {
namespace {

// How long the break clip is left to play before the base acts on the new hit points.
constexpr float kPretzelBreakSeconds = 0.533f;
constexpr float kSwapTimeScale = 1.3f;

} // namespace

void Obstacle::UpdateHolder(const Ref<Grid>& grid) {
    // The parent is changed before the depth is set, since AdjustZOrder writes a position local to
    // the parent.
    Object()->SetParent(grid->GetHolder(GridHolderType::Obstacles), false);
    AdjustZOrder(grid);
}

void Obstacle::UpdateAnimSkin(std::string_view animName, bool loop, float startTime) {
    const std::string kind = EnumName(obstacle()->Type);
    // These two have a skin for each count of hit points, such as the type's name followed by
    // "_2". A bubble has one skin, and other types keep the skin they have.
    if (Is(ObstacleType::IceBlock) || Is(ObstacleType::Container))
        SetAnimSkin(fmt::format("{}_{}", kind, model()->Hp()), animName, loop, startTime);
    else if (Is(ObstacleType::Bubble))
        SetAnimSkin(kind, animName, loop, startTime);
}

void Obstacle::UpdateView() {
    ItemView::UpdateView();
    ShowStillAnim();
}

void Obstacle::OnHPChange() {
    const int hp = model()->Hp();
    // Runs before the base call, which may destroy this view.
    if (const Ref<EffectController> effects = EffectController::Current())
        effects->PlayBreakObstacleEffect(this, hp);
    // The clip is numbered by the count before a loss of one: at 2 left it is "chain_broken03", at
    // 0 "chain_broken01". At 1 left the base acts at once and no break clip is played.
    if (Is(ObstacleType::Pretzel) && hp != 1) {
        ShowAnim(fmt::format("chain_broken0{}", hp + 1));
        OnHPChangeAfterSeconds(kPretzelBreakSeconds);
    } else {
        ItemView::OnHPChange();
    }
}

void Obstacle::OnHPChangeAfterSeconds(float seconds) {
    // Names the base version outright; a virtual call would come back to OnHPChange and start the
    // break clip again. The hit points are read anew when the delay ends.
    CustomActionExtension::RunActions(this, KDelayTime(seconds), WqCallFunc(this, [this] { ItemView::OnHPChange(); }));
}

bool Obstacle::ShowCollectAnim(int index) {
    if (index < 0)
        return false;
    const Ref<EffectController> effects = EffectController::Current();
    if (Is(ObstacleType::Bubble)) {
        const Ref<SceneObject> bubble = AssetUtility::CreateBubble(false);
        bubble->SetPosition(Object()->Position());
        effects->ItemFlyToTarget(bubble, index, effects->uiEffectsHolder, 0.4f);
        return true;
    }

    const Shared<TargetModel> goal = LevelController::Current()->Level->targets.at(index);
    const Ref<SceneObject> flyer = AssetUtility::CreateFlyingTargetByTargetModel(goal);
    // Without a flying object the goal is still shown, but the caller is told that nothing flew.
    if (!flyer) {
        goal->ShowWithoutFlight();
        return false;
    }
    flyer->SetPosition(Object()->Position());
    flyer->SetLocalScale({0.9f, 0.9f, 1});
    effects->ItemFlyToTargetByAnimCurve(flyer, index);
    return true;
}

void Obstacle::ShowStillAnim() {
    // A pretzel's clip depends on its hit points, so it must be chosen again whenever they change;
    // UpdateView does so.
    if (Is(ObstacleType::Pretzel))
        ShowAnim(fmt::format("chain_stand0{}", model()->Hp()));
    else if (!Is(ObstacleType::Chain))
        ShowAnim("still");
}

void Obstacle::ShowDisappearAnim() {
    if (Is(ObstacleType::Bubble))
        OnHPChange();
}

void Obstacle::OnClick() {
    if (Is(ObstacleType::Pretzel))
        ShowAnim(fmt::format("chain_touch0{}", model()->Hp()));
}

void Obstacle::ShowJump() {
    // Hop refuses while one is under way, so the touch clip is not restarted by quick repeats.
    if (Hop(0.05f, 1.08f))
        OnClick();
}

void Obstacle::ShowHintAnim(Vector2 direction) {
    // Diagonals fold here, so (1, 1) loops "hint_u".
    if (Is(ObstacleType::Bubble))
        ShowAnim("hint" + GetDirectionalName(direction), true);
}

void Obstacle::ShowBubbleMove(Vector2 direction, float startTime) {
    ShowAnim("move2" + GetDirectionalName(direction, true), false, startTime);
}

void Obstacle::ShowMoveAnim(bool active, Vector2 direction, float startTime) {
    // An active swap folds diagonals and a passive one keeps them: for (-1, 1) the clips are
    // "move0_u" and "move1_lu".
    ShowAnim((active ? "move0" : "move1") + GetDirectionalName(direction, !active), false, startTime, true,
             kSwapTimeScale);
}

} // namespace match3
