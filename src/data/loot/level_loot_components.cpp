/*
 * Shows the number of waiting level rewards on a button in the world, and registers that button
 * and the chest's effect holder as components. The count is static, so it can be set before a
 * button exists; the button reads it when created, when started and in ShowIfHidden.
 */
#include "data/loot/level_loot_components.h"

#include "engine/canvas/text.h"
#include "fx/tween/game_tween.h"

REGISTER_COMPONENT(Component_NGUI_LevelLootWorldButton);
REGISTER_COMPONENT(Component_LevelLootChest_InWorld);

void Component_NGUI_LevelLootWorldButton::Describe(Fields& fields) {
    fields.Add("labelCount", m_labelCount);
    fields.Handler("Event_Pressed", this, &Component_NGUI_LevelLootWorldButton::Event_Pressed);
}

void Component_NGUI_LevelLootWorldButton::OnCreated() {
    Instance = this;
    // Hides the button both for 0 rewards and for the -1 that means not yet counted.
    if (CurrentLevelRewardCount < 1)
        Object()->SetActive(false);
}

void Component_NGUI_LevelLootWorldButton::OnStarted() {
    ShowCount();
}

void Component_NGUI_LevelLootWorldButton::ShowIfHidden() {
    if (!Instance)
        return;
    Instance->ShowCount();
    Instance->Object()->SetActive(true);
    GameTween::PunchScale(Instance->Object(), "PunchRewardChestIconCount");
}

void Component_NGUI_LevelLootWorldButton::ShowCount() {
    // Below zero the label is blank; 0 is written as "0".
    m_labelCount->SetText(CurrentLevelRewardCount < 0 ? "" : std::to_string(CurrentLevelRewardCount));
}

void Component_LevelLootChest_InWorld::Describe(Fields& fields) {
    fields.Add("fx", fx);
}
