/*
 * Gives LevelTopBar's methods bodies that do no work on the bar: each passes the same label to
 * engine::Pending, and those with a result then return an empty value. They have the same
 * signatures as the definitions in level_top_bar.cpp, so one program can link only one of the two
 * files. A signature changed in the class has to be changed in both.
 */
#include "match3/level/hud/level_top_bar.h"

#include "engine/core/pending.h"

namespace match3 {

void LevelTopBar::Describe(Fields&) {
    engine::Pending("match3: level flow");
}

void LevelTopBar::Init() const {
    engine::Pending("match3: level flow");
}

Ref<SceneObject> LevelTopBar::GetRequireObj(int) const {
    engine::Pending("match3: level flow");
    return {};
}

Ref<SceneObject> LevelTopBar::GetMovesPanel() const {
    engine::Pending("match3: level flow");
    return {};
}

Vector3 LevelTopBar::GetMovesPanelPos() const {
    engine::Pending("match3: level flow");
    return {};
}

Vector3 LevelTopBar::GetRequireTargetPos(int, const Ref<SceneObject>&) const {
    engine::Pending("match3: level flow");
    return {};
}

void LevelTopBar::OnEnabled() {
    engine::Pending("match3: level flow");
}

void LevelTopBar::OnDisabled() {
    engine::Pending("match3: level flow");
}

void LevelTopBar::OnTargetsChanged(const std::any&) {
    engine::Pending("match3: level flow");
}

void LevelTopBar::OnMovesViewUpdated(int) {
    engine::Pending("match3: level flow");
}

void LevelTopBar::OnMovesViewStartUpdated(int) {
    engine::Pending("match3: level flow");
}

void LevelTopBar::ShowArrivedNumberEffect() {
    engine::Pending("match3: level flow");
}

} // namespace match3
