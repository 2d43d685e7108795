/*
 * Turns one table row into a BattlePassConfig and files it in dataConfig under its level. The task
 * is read once per row, the rewards once per month, through column names that are built on first
 * use and then shared by all rows.
 */
#include "events/battle_pass/battle_pass_config.h"

#include "data/definitions/table_row.h"
#include "economy/rewards/reward_item_buff.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <string>

namespace {

constexpr auto kSource = "battlepass";

// The names of a month's columns, made once for all the rows.
struct MonthColumns {
    std::string freeItem, freeCount, passItem, passCount, buff;
};

// Column names count months from 1 but the array from 0: FreeItem1 is in made[0].
const std::array<MonthColumns, BattlePassConfig::kMonths>& ColumnsOfMonths() {
    static const auto columns = [] {
        std::array<MonthColumns, BattlePassConfig::kMonths> made;
        for (int month = 1; month <= BattlePassConfig::kMonths; ++month)
            made[month - 1] = {fmt::format("FreeItem{}", month), fmt::format("FreeItemCount{}", month),
                               fmt::format("BattlePassItem{}", month), fmt::format("BattlePassItemCount{}", month),
                               fmt::format("buff{}", month)};
        return made;
    }();
    return columns;
}

} // namespace

void BattlePassConfig::LoadExcelRowData(const TableRow& row) {
    const auto data = MakeShared<BattlePassConfig>();
    data->level = row["Level"].Int32();
    data->levelTaskType = row["Objective Type"].Enum<GameActionTypeID>();
    if (row.HasColumn("Object Target Category"))
        data->levelTargetCategory = row["Object Target Category"].Enum<CategoryID>();
    // A count of 0 or less is ignored, so levelTimesToComplete keeps its initial value.
    if (const int count = row["Count"].Int32(); count > 0)
        data->levelTimesToComplete = count;
    data->levelTasklocKeyText = row["Key - Text"].String();

    for (int month = 0; month < kMonths; ++month) {
        const MonthColumns& columns = ColumnsOfMonths()[month];
        data->normalRewardMonthly[month] =
            MakeShared<RewardItem>(row[columns.freeItem].String(), row[columns.freeCount].Int32(), kSource);

        const std::string& name = row[columns.passItem].String();
        const int number = row[columns.passCount].Int32();
        const ExcelCell& buff = row[columns.buff];
        // A filled buff cell decides the reward's type, and its text then takes the place of
        // kSource.
        if (buff.HasValue())
            data->payRewardMonthly[month] = MakeShared<RewardItemBuff>(name, number, buff.String());
        else
            data->payRewardMonthly[month] = MakeShared<RewardItem>(name, number, kSource);
    }

    // Checked before adding, so the first row of a level stays in place when a second one throws.
    if (dataConfig.ContainsKey(data->level))
        throw std::runtime_error(fmt::format("a second row of level {}", data->level));
    dataConfig.Add(data->level, data);
}
