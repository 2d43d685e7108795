/*
 * Loads the daily chests in table order and picks one by the number of days, starting over after
 * the last.
 */
#include "data/catalogues/daily_chest_definition.h"

#include "data/definitions/table_row.h"

void DailyChestDefinition::LoadDailyChestDefinitions() {
    TableRow::ForEach(k_DataResourceFileName, [](const TableRow& row) {
        const ExcelCell& step = row["Step"];
        const ExcelCell& chest = row["Chest ID"];
        // A row needs both cells. Step is stored but does not sort the list; the order of the rows
        // decides the round.
        if (step.HasValue() && chest.HasValue())
            Definitions.push_back(MakeShared<DailyChestDefinition>(engine::ParseInt(step.String()), chest.String()));
    });
}

Shared<DailyChestDefinition> DailyChestDefinition::GetChestDefinitionAfterDays(int index) {
    // With 7 chests, index 6 gives the last and 7 the first again. The empty check also prevents a
    // remainder by zero. The index must not be negative.
    return Definitions.empty() ? nullptr : Definitions.at(index % engine::CountOf(Definitions));
}
