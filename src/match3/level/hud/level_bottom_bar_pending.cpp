/*
 * Defines methods of the booster bar and its buttons that each report to engine::Pending under one
 * shared label, and do no work on the bar's state. Those with a result go on to return an empty
 * value. The same members are defined in level_bottom_bar.cpp, so a program can link only one of
 * the two.
 */
#include "match3/level/hud/level_bottom_bar.h"

#include "engine/core/pending.h"

namespace match3 {

void LevelBottomBarItem::Describe(Fields&) {
    engine::Pending("match3: level flow");
}

bool LevelBottomBarItem::IsUnlock() const {
    engine::Pending("match3: level flow");
    // An empty bool is false, which reads as locked.
    return {};
}

void LevelBottomBarItem::SetShow(bool) {
    engine::Pending("match3: level flow");
}

void LevelBottomBarItem::ShowFreeTutor(bool) {
    engine::Pending("match3: level flow");
}

void LevelBottomBarItem::UpdateView() const {
    engine::Pending("match3: level flow");
}

void LevelBottomBarItem::OnCliked() {
    engine::Pending("match3: level flow");
}

std::string LevelBottomBar::GetPropNoticeText(PropsType) {
    engine::Pending("match3: level flow");
    // An empty text, the same answer that a booster without a tip gets.
    return {};
}

void LevelBottomBar::Describe(Fields&) {
    engine::Pending("match3: level flow");
}

void LevelBottomBar::Init() {
    engine::Pending("match3: level flow");
}

Ref<SceneObject> LevelBottomBar::GetItem(PropsType) const {
    engine::Pending("match3: level flow");
    // A null reference, so a caller has to test it before use.
    return {};
}

void LevelBottomBar::OnPropsChanged(const std::any&) {
    engine::Pending("match3: level flow");
}

void LevelBottomBar::ShowTutorFreeTry(PropsType, bool) {
    engine::Pending("match3: level flow");
}

void LevelBottomBar::Press(const Ref<LevelBottomBarItem>&) {
    engine::Pending("match3: level flow");
}

void LevelBottomBar::CancelPropState() {
    engine::Pending("match3: level flow");
}

bool LevelBottomBar::UsingProps(const Cell&) {
    engine::Pending("match3: level flow");
    // False tells the caller that the touch was not taken.
    return {};
}

bool LevelBottomBar::CanUsedByPropsSecondCell(const Cell&) const {
    engine::Pending("match3: level flow");
    // False here means that no cell completes a glove swap.
    return {};
}

void LevelBottomBar::OnPropsUse(const Cell&, const Cell&) {
    engine::Pending("match3: level flow");
}

void LevelBottomBar::ShowUIBlackMask(PropsType, bool) const {
    engine::Pending("match3: level flow");
}

void LevelBottomBar::HideUIBlackMask() const {
    engine::Pending("match3: level flow");
}

// Does not set s_current, so Current() stays null.
void LevelBottomBar::OnCreated() {
    engine::Pending("match3: level flow");
}

void LevelBottomBar::OnDestroyed() {
    engine::Pending("match3: level flow");
}

void LevelBottomBar::Arm(PropsType) {
    engine::Pending("match3: level flow");
}

void LevelBottomBar::OpenBellPanel() {
    engine::Pending("match3: level flow");
}

void LevelBottomBar::ChooseFirstGloveCell(const Cell&) {
    engine::Pending("match3: level flow");
}

void LevelBottomBar::ShowBarMasks(bool) const {
    engine::Pending("match3: level flow");
}

} // namespace match3
