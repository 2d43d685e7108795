/*
 * Reads each row of the loot list tables into a LootListDefinition, stored in Definitions under
 * its "List ID"; rows without an ID are skipped.
 */
#include "data/loot/loot_list_definition.h"

#include "data/definitions/table_row.h"

namespace {

constexpr int kMaxItems = 5;

void LoadRow(const TableRow& row) {
    const ExcelCell& id = row["List ID"];
    if (!id.HasValue())
        return;
    const auto list = MakeShared<LootListDefinition>();
    for (int column = 1; column <= kMaxItems; ++column) {
        const std::string item = fmt::format("Item {}", column);
        const ExcelCell& count = row[fmt::format("Count {}", column)];
        // An empty count means 1. An empty item is still listed, and LootBundle::AddLoot passes
        // over it.
        if (row.HasColumn(item))
            list->Items.push_back({row[item].String(), count.HasValue() ? count.Int32() : 1});
    }
    LootListDefinition::Definitions.Set(id.String(), list);
}

} // namespace

void LootListDefinition::LoadPredefinedBundles() {
    for (const char* table : k_DataResourceFileNames)
        TableRow::ForEach(table, &LoadRow);
}
