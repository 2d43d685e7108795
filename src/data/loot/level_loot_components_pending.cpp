/*
 * Gives both loot components bodies that only pass a label to engine::Pending. No field is
 * described, and OnCreated neither sets Instance nor hides the button, so Instance stays null
 * here.
 */
#include "data/loot/level_loot_components.h"

#include "engine/core/pending.h"

void Component_NGUI_LevelLootWorldButton::Describe(Fields&) {
    engine::Pending("data: definitions and loot");
}

void Component_NGUI_LevelLootWorldButton::ShowIfHidden() {
    engine::Pending("data: definitions and loot");
}

void Component_NGUI_LevelLootWorldButton::OnCreated() {
    engine::Pending("data: definitions and loot");
}

void Component_NGUI_LevelLootWorldButton::OnStarted() {
    engine::Pending("data: definitions and loot");
}

void Component_LevelLootChest_InWorld::Describe(Fields&) {
    engine::Pending("data: definitions and loot");
}
