/*
 * Reads merge recipes from their table into MatchRecipes, keyed by input item, and rolls what a
 * merge yields. A roll picks at most one weighted chance output, and each name it holds is turned
 * into a prefab name by MatchOutput::GetOutput.
 */
#include "data/definitions/match_recipe.h"

#include "core/globals/globals.h"
#include "data/definitions/prefab_db.h"
#include "data/definitions/table_row.h"
#include "data/loot/loot_table.h"

namespace {
constexpr int kMaxChanceItems = 4;
}

std::string MatchOutput::GetOutput() const {
    // A prefab or definition wins over a loot table of the same name.
    if (PrefabDB::PrefabOrDefinitionExists(m_outputPrefabName))
        return m_outputPrefabName;
    // The table is looked up on first need and then kept; a failed lookup is tried again next
    // time. The drop itself is rolled anew on each call.
    if (!m_lootTableOutput)
        m_lootTableOutput = Globals::TryGetLoot(m_outputPrefabName);
    return m_lootTableOutput ? m_lootTableOutput->DropPrefab() : std::string();
}

MatchRecipe::MatchRecipe(const ExcelRow& row) {
    m_inputPrefabName = row["Match Input Item"].String();
    m_defaultOutput = MatchOutput(row["Default Output"].String(), {1, 1});
    m_defaultDropsEvenIfChanceDrops = row["Also Drop Default Even if Chance Drops"].Bool();
    m_chanceOfAChanceDrop = row["Chance of a Chance Drop"].Float();
    m_inputCategory = row["Merge Category"].Enum<CategoryID>();
    // Items are numbered from 1 and the first gap ends the list: with 1, 2 and 4 filled, 4 is not
    // read.
    for (int item = 1; item <= kMaxChanceItems; ++item) {
        if (!TryAddChanceItem(row, std::to_string(item)))
            break;
    }
}

void MatchRecipe::LoadRecipes() {
    for (const char* table : k_ComboDataResourceFileNames) {
        TableRow::ForEach(table, [](const TableRow& row) {
            if (const ExcelCell& input = row["Match Input Item"]; input.HasValue())
                MatchRecipes.Set(input.String(), MakeShared<MatchRecipe>(row));
        });
    }
}

bool MatchRecipe::TryAddChanceItem(const ExcelRow& row, const std::string& index) {
    const ExcelCell& name = row["Chance Item " + index];
    if (!name.HasValue())
        return false;
    const ExcelCell& weight = row["Weight " + index];
    const ExcelCell& count = row["Drop Count " + index];
    AddChanceOutput(name.String(), weight.HasValue() ? engine::ParseFloat(weight.String()) : 1,
                    count.HasValue() ? count.RangeI() : RangeI(1, 1));
    return true;
}

void MatchRecipe::AddChanceOutput(std::string name, float weight, RangeI count) {
    m_additionalChanceOutputs.Add(MakeShared<MatchOutput>(std::move(name), count), weight);
}

std::vector<std::string> MatchRecipe::GetPrefabsOfOutputs() {
    Shared<MatchOutput> picked;
    if (m_additionalChanceOutputs.Count() > 0 && Globals::Chance(m_chanceOfAChanceDrop))
        picked = m_additionalChanceOutputs.GetRandomElementWeighted();

    std::vector<std::string> outputs;
    if (!picked || m_defaultDropsEvenIfChanceDrops)
        outputs.push_back(m_defaultOutput.GetOutput());
    for (int left = picked ? picked->m_dropAmountRange.Random() : 0; left > 0; --left)
        outputs.push_back(picked->GetOutput());
    // Reached when an output was picked, its count rolled 0 and the default was held back. The
    // default then steps in, so the list has an entry.
    if (outputs.empty())
        outputs.push_back(m_defaultOutput.GetOutput());
    return outputs;
}
