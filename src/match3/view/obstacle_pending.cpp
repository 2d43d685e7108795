/*
 * Gives the out-of-line members of Obstacle bodies that report "match3: views" and do nothing
 * else. The short clip helpers written in obstacle.h keep their own bodies and pass through
 * ItemView::ShowAnim. A signature changed in the class must be changed here as well.
 */
#include "match3/view/obstacle.h"

#include "engine/core/pending.h"

namespace match3 {

void Obstacle::UpdateHolder(const Ref<Grid>&) {
    engine::Pending("match3: views");
}

void Obstacle::UpdateAnimSkin(std::string_view, bool, float) {
    engine::Pending("match3: views");
}

void Obstacle::UpdateView() {
    engine::Pending("match3: views");
}

void Obstacle::OnHPChange() {
    engine::Pending("match3: views");
}

void Obstacle::OnHPChangeAfterSeconds(float) {
    engine::Pending("match3: views");
}

bool Obstacle::ShowCollectAnim(int) {
    engine::Pending("match3: views");
    // False tells the caller that nothing flew to the goal.
    return {};
}

void Obstacle::ShowStillAnim() {
    engine::Pending("match3: views");
}

void Obstacle::ShowDisappearAnim() {
    engine::Pending("match3: views");
}

void Obstacle::OnClick() {
    engine::Pending("match3: views");
}

void Obstacle::ShowJump() {
    engine::Pending("match3: views");
}

void Obstacle::ShowHintAnim(Vector2) {
    engine::Pending("match3: views");
}

void Obstacle::ShowBubbleMove(Vector2, float) {
    engine::Pending("match3: views");
}

void Obstacle::ShowMoveAnim(bool, Vector2, float) {
    engine::Pending("match3: views");
}

} // namespace match3
