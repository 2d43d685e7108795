/*
 * Gives every PopupPanel method defined here the same body: a call to engine::Pending with the
 * label "match3: level flow". The parameters are unnamed and unread, so no argument can influence
 * what happens, and the show, hide, slide and jelly methods neither call one another nor reach the
 * effect callbacks.
 */
#include "match3/level/popup/popup_panel.h"

#include "engine/core/pending.h"

namespace match3 {

void PopupPanel::Describe(Fields&) {
    engine::Pending("match3: level flow");
}

void PopupPanel::ShowPopupPanel(const Shared<PopupPanelAnimInfo>&) {
    engine::Pending("match3: level flow");
}

void PopupPanel::HidePopupPanel(const Shared<PopupPanelAnimInfo>&) {
    engine::Pending("match3: level flow");
}

void PopupPanel::StopAnim() {
    engine::Pending("match3: level flow");
}

void PopupPanel::SetAnimInfo(const Shared<PopupPanelAnimInfo>&) {
    engine::Pending("match3: level flow");
}

void PopupPanel::OnCreated() {
    engine::Pending("match3: level flow");
}

void PopupPanel::OnDestroyed() {
    engine::Pending("match3: level flow");
}

// The way type has no influence on the result: if Pending returns, the caller gets a
// value-initialised PopupEffectType, which for an enum is the value zero.
PopupEffectType PopupPanel::GetEffectTypeByWayType(PopupPanelWayType) const {
    engine::Pending("match3: level flow");
    return {};
}

void PopupPanel::OnShowEffectStart() {
    engine::Pending("match3: level flow");
}

void PopupPanel::OnShowEffectDone() {
    engine::Pending("match3: level flow");
}

void PopupPanel::OnHideEffectStart() {
    engine::Pending("match3: level flow");
}

void PopupPanel::OnHideEffectDone() {
    engine::Pending("match3: level flow");
}

void PopupPanel::SlideIn(Vector2, Vector2) {
    engine::Pending("match3: level flow");
}

void PopupPanel::SlideOut(Vector2) {
    engine::Pending("match3: level flow");
}

void PopupPanel::PlayJelly(const std::string&, float, Step) {
    engine::Pending("match3: level flow");
}

} // namespace match3
