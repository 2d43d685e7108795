/*
 * Answers each lookup with null, after a call to engine::Pending.
 */
#include "data/loot/loot_table_ref.h"

#include "engine/core/pending.h"

Shared<::LootTable> LootTableRef::LootTable() const {
    engine::Pending("data: definitions and loot");
    return {};
}
