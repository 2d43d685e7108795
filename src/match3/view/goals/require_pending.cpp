/*
 * Gives the goal icon's methods bodies that only pass a label to engine::Pending and, where a
 * result is due, return an empty one. They are the same members that require.cpp defines, so a
 * program can link just one of the two. Clear and ShowMovingIcon are not defined here, as no body
 * here calls them.
 */
#include "match3/view/goals/require.h"

#include "engine/core/pending.h"

namespace match3 {

void Require::Describe(Fields&) {
    engine::Pending("match3: views");
}

// With no co_await or co_return this is an ordinary function, not a coroutine: it returns a
// default-made Task.
Task<> Require::InitView(RequireType, Shared<TargetModel>) {
    engine::Pending("match3: views");
    return {};
}

void Require::SetNum(int) {
    engine::Pending("match3: views");
}

void Require::SetShowNum(bool) {
    engine::Pending("match3: views");
}

void Require::SetCompleted(bool) {
    engine::Pending("match3: views");
}

void Require::SetShowCompleted(bool) {
    engine::Pending("match3: views");
}

void Require::UpdateNumView() {
    engine::Pending("match3: views");
}

void Require::UpdateCompleteView() {
    engine::Pending("match3: views");
}

void Require::UpdateItemView() {
    engine::Pending("match3: views");
}

void Require::ReverseUI() {
    engine::Pending("match3: views");
}

// The empty vector stands for no offset.
Vector3 Require::GetCollectFlyTargetOffset() const {
    engine::Pending("match3: views");
    return {};
}

void Require::ShowParticleEffect(std::string_view, float) {
    engine::Pending("match3: views");
}

void Require::ShowCompleteAnim(const Shared<TargetModel>&) {
    engine::Pending("match3: views");
}

void Require::OnDestroyed() {
    engine::Pending("match3: views");
}

void Require::InitWithLevelRequirePreview(const TargetModel&) {
    engine::Pending("match3: views");
}

Task<> Require::InitWithLevelTopBar(Shared<TargetModel>) {
    engine::Pending("match3: views");
    return {};
}

void Require::InitWithLevelFailed(const TargetModel&) {
    engine::Pending("match3: views");
}

void Require::InitWithAddFive(const TargetModel&) {
    engine::Pending("match3: views");
}

} // namespace match3
