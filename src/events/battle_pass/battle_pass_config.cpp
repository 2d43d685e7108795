#include "events/battle_pass/battle_pass_config.h"

#include "data/definitions/table_row.h"
#include "economy/rewards/reward_item_buff.h"

#include <fmt/format.h>

#include <stdexcept>

namespace {

constexpr auto kSource = "battlepass";

} // namespace

void BattlePassConfig::LoadExcelRowData(const TableRow& row) {
    const auto data = MakeShared<BattlePassConfig>();
    data->level = row["Level"].Int32();
    data->levelTaskType = row["Objective Type"].Enum<GameActionTypeID>();
    if (row.HasColumn("Object Target Category"))
        data->levelTargetCategory = row["Object Target Category"].Enum<CategoryID>();
    if (const int count = row["Count"].Int32(); count > 0)
        data->levelTimesToComplete = count;
    data->levelTasklocKeyText = row["Key - Text"].String();

    for (int month = 1; month <= kMonths; ++month) {
        data->normalRewardMonthly[month - 1] =
            MakeShared<RewardItem>(row[fmt::format("FreeItem{}", month)].String(),
                                   row[fmt::format("FreeItemCount{}", month)].Int32(), kSource);

        const std::string& name = row[fmt::format("BattlePassItem{}", month)].String();
        const int number = row[fmt::format("BattlePassItemCount{}", month)].Int32();
        const ExcelCell& buff = row[fmt::format("buff{}", month)];
        if (buff.HasValue())
            data->payRewardMonthly[month - 1] = MakeShared<RewardItemBuff>(name, number, buff.String());
        else
            data->payRewardMonthly[month - 1] = MakeShared<RewardItem>(name, number, kSource);
    }

    if (dataConfig.ContainsKey(data->level))
        throw std::runtime_error(fmt::format("a second row of level {}", data->level));
    dataConfig.Add(data->level, data);
}
