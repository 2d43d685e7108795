#pragma once

#include "core/containers/range.h"
#include "core/containers/uber_dictionary.h"
#include "core/containers/weighted_list.h"
#include "data/definitions/category_id.h"
#include "engine/prelude.h"

#include <array>
#include <string>
#include <vector>

class ExcelRow;
class LootTable;

// One result of a merge: an object, or a loot table that is rolled for one.
class MatchOutput {
public:
    MatchOutput(std::string name, RangeI count) : m_dropAmountRange(count), m_outputPrefabName(std::move(name)) {}

    const std::string& GetOutputName() const { return m_outputPrefabName; }
    // The name to create; empty when there is none.
    std::string GetOutput() const;

    RangeI m_dropAmountRange;

private:
    std::string m_outputPrefabName;
    mutable Shared<LootTable> m_lootTableOutput;
};

// What a merge of one kind of object makes: a row of "Combos".
class MatchRecipe {
public:
    static constexpr std::array k_ComboDataResourceFileNames{"Combos"};

    explicit MatchRecipe(const ExcelRow& row);

    static void LoadRecipes();
    // Once the definitions hold their recipes, the registry is no longer needed.
    static void CleanUp() { MatchRecipes.Clear(); }
    static inline UberDictionary<std::string, Shared<MatchRecipe>> MatchRecipes{"MatchRecipes"};

    // False when the row has no such item.
    bool TryAddChanceItem(const ExcelRow& row, const std::string& index);
    void AddChanceOutput(std::string name, float weight, RangeI count);

    // One roll. Never empty.
    std::vector<std::string> GetPrefabsOfOutputs();
    // Then any object of that category is a partner.
    bool HasInputCategory() const { return m_inputCategory != CategoryID::NONE; }

    std::string m_inputPrefabName;
    MatchOutput m_defaultOutput{"", {1, 1}};
    bool m_defaultDropsEvenIfChanceDrops = false;
    float m_chanceOfAChanceDrop = 0;
    WeightedList<Shared<MatchOutput>> m_additionalChanceOutputs;
    CategoryID m_inputCategory = CategoryID::NONE;
};
