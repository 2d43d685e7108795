/*
 * Replaces a monument with the next of its chain once its work is done. The first Update runs
 * Init, which sets the work needed and finds the successor, and later ones wait for the work
 * component to report completion. Tapping asks for confirmation before creatures are sent here.
 */
#include "garden/creatures/monument_upgrade.h"

#include "data/definitions/discovery_chain.h"
#include "data/definitions/match_object_definition.h"
#include "garden/creatures/monster.h"
#include "garden/creatures/workable_on.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/ui_system.h"

REGISTER_COMPONENT(MonumentUpgrade);

void MonumentUpgrade::Init() {
    m_initialized = true;
    m_owner = GetComponent<DrawnObject>();
    m_workComponent = GetComponent<WorkableOn>();
    if (!m_owner || !m_workComponent)
        return; // an icon

    m_chainPosition = m_owner->Definition->ChainPosition;
    const int last = static_cast<int>(WorkRequiredPerLevel.size()) - 1;
    // The table has 14 entries, so last is 13. Item level 3 needs 200, while a chain position of
    // 14 takes the last entry, 50000, whatever the level.
    m_workNeeded =
        WorkRequiredPerLevel[m_chainPosition > last ? last : std::clamp(m_owner->Definition->ItemLevel, 0, last)];
    m_workComponent->Init(m_workNeeded);

    const auto chain = DiscoveryChain::DiscoveryChains[K_CHAIN_NAME];
    if (chain)
        m_nextMonumentDef = chain->GetNextAfter(m_owner->Definition);
}

void MonumentUpgrade::Update() {
    if (!m_initialized)
        Init();
    // An icon has no successor, so its null work component is not touched. The exchange clears the
    // successor, so the replacement is asked for once.
    if (HasNextMonument() && m_workComponent->Done())
        m_owner->DestroyAndReplaceWith(std::exchange(m_nextMonumentDef, nullptr), false);
}

void MonumentUpgrade::Tapped() {
    UISystem::Show(ModalGeneric2ButtonDefinition::Presets::Simple2Button(
        "Send All Merges?",
        "Send all of your active elves to work on the monument? It will spend the rest of their actions, and then they "
        "will all go to sleep. Better monuments increase Merger Power.",
        "Send Mergers", true, Bind(this, &MonumentUpgrade::Event_SendConfirmed)));
}

void MonumentUpgrade::Event_SendConfirmed() {
    Monster::SendAllAvailableToWorkOn(m_owner);
}
