/*
 * Both bodies here only call engine::Pending with "ui: garden HUD"; they ignore their argument and
 * list nothing.
 */
#include "ui/hud/discovery/ui_panel_discovery.h"

#include "engine/core/pending.h"

void UIPanel_Discovery::TryItemDiscovered(const Ref<DrawnObject>&) {
    engine::Pending("ui: garden HUD");
}

void UIPanel_Discovery::AddToNewDiscoveryList(const Shared<MatchObjectDefinition>&) {
    engine::Pending("ui: garden HUD");
}
