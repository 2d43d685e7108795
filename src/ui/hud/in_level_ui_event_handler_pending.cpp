/*
 * Gives every handler in this file the same body: a call to engine::Pending with the label "ui:
 * main panel". None of them reads its arguments, which is why the parameters are unnamed, and none
 * touches the handler's own state. The handlers don't call one another, so they keep no order
 * among themselves. Only the shop query returns a value; for the rest, the call is the whole
 * effect.
 */
#include "ui/hud/in_level_ui_event_handler.h"

#include "engine/core/pending.h"

bool InLevel_UIEventHandler::IsAnyShopShowing() const {
    engine::Pending("ui: main panel");
    // Empty braces give a bool its zero value, so the answer is false whatever is on the screen,
    // and a caller that holds back while a shop is open goes straight on.
    return {};
}

void InLevel_UIEventHandler::ShowBanner(const std::string&) {
    engine::Pending("ui: main panel");
}

void InLevel_UIEventHandler::ShowBuyTimePopup() {
    engine::Pending("ui: main panel");
}

void InLevel_UIEventHandler::SetUpBringHomeMenuState() {
    engine::Pending("ui: main panel");
}

void InLevel_UIEventHandler::OnTomeTipFinish() {
    engine::Pending("ui: main panel");
}

void InLevel_UIEventHandler::ShowLoadTransition(const std::string&) {
    engine::Pending("ui: main panel");
}

void InLevel_UIEventHandler::HideLoadTransition() {
    engine::Pending("ui: main panel");
}

void InLevel_UIEventHandler::ShowVictoryAnimation(const std::string&) {
    engine::Pending("ui: main panel");
}

void InLevel_UIEventHandler::TryShowFogGoalInfoPanel(const Ref<Component_FogArea>&) {
    engine::Pending("ui: main panel");
}

void InLevel_UIEventHandler::TryShowPremiumLandFogGoalInfoPanel(bool, const std::string&) {
    engine::Pending("ui: main panel");
}

void InLevel_UIEventHandler::ShowTimedBundle(const Shared<BundleData>&) {
    engine::Pending("ui: main panel");
}

void InLevel_UIEventHandler::Goal1_InfoPanelToggle() {
    engine::Pending("ui: main panel");
}

void InLevel_UIEventHandler::Goal2_InfoPanelToggle() {
    engine::Pending("ui: main panel");
}

void InLevel_UIEventHandler::Goal3_InfoPanelToggle() {
    engine::Pending("ui: main panel");
}

void InLevel_UIEventHandler::OnNextQuestClick() {
    engine::Pending("ui: main panel");
}

void InLevel_UIEventHandler::StarTallyTapped() {
    engine::Pending("ui: main panel");
}

void InLevel_UIEventHandler::GoalProgressedButNotComplete(int, bool, const Shared<Goal>&) {
    engine::Pending("ui: main panel");
}

void InLevel_UIEventHandler::CompleteGoal(int, const Shared<Goal>&, float) {
    engine::Pending("ui: main panel");
}
