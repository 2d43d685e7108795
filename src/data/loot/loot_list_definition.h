/*
 * Describes lists of items with counts, kept by ID in one static dictionary that
 * LoadPredefinedBundles fills from both tables.
 */
#pragma once

#include "core/containers/uber_dictionary.h"
#include "engine/prelude.h"

#include <array>
#include <string>
#include <vector>

struct ItemAmountPair {
    std::string ItemID;
    // Items read from a table get 1 when their count is empty.
    int Count = 0;
};

// Fixed items with their counts: a row of "LootLists".
struct LootListDefinition {
    static constexpr std::array k_DataResourceFileNames{"LootLists", "LootLists_Event"};

    static inline UberDictionary<std::string, Shared<LootListDefinition>> Definitions{"LootLists"};
    static void LoadPredefinedBundles();

    std::vector<ItemAmountPair> Items;
};
