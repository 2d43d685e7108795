/*
 * Each body here only calls engine::Pending with the label "ui: main panel"; it reads no argument
 * and itself changes nothing in the HUD.
 */
#include "ui/hud/common_ui_system.h"

#include "engine/core/pending.h"

void CommonUISystem::InitRemoteActivity(bool) {
    engine::Pending("ui: main panel");
}

void CommonUISystem::HideMainPanel_ForNoLevelWinUI() {
    engine::Pending("ui: main panel");
}

void CommonUISystem::RefreshSceneItemLockIcon() {
    engine::Pending("ui: main panel");
}

void CommonUISystem::ShowOrHideSignIn(bool) {
    engine::Pending("ui: main panel");
}

void CommonUISystem::RefreshElvesBookPIP() {
    engine::Pending("ui: main panel");
}

void CommonUISystem::RunWeekendEnergyTweener(int) {
    engine::Pending("ui: main panel");
}
