/*
 * Passes a label to engine::Pending and adds nothing to Definitions.
 */
#include "data/loot/loot_list_definition.h"

#include "engine/core/pending.h"

void LootListDefinition::LoadPredefinedBundles() {
    engine::Pending("data: definitions and loot");
}
