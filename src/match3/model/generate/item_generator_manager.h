#pragma once

#include <optional>
#include <set>

#include "match3/model/generate/item_generator.h"
#include "match3/model/generate/weighted_items.h"

namespace match3 {

class MultiDropMode;

// Refills the board of a level whose seed has item generators. ItemGeneratorFactory builds it.
class ItemGeneratorManager {
public:
    // The cells with generator id k are served by the k-th generator, counted from 1. The mode may be empty.
    ItemGeneratorManager(GenerateContext context, WeightedItems weightedItems, std::vector<ItemGenerator> generators,
                         Shared<MultiDropMode> multiDropMode);

    // The jelly colours that the current grid's generators refill without a total cap.
    std::set<ElementColor> countUnlimitedJelly;
    void InitUnlimiteJelly(const GridModel& grid);

    // Must run at the start of every round; nothing is generated before the first.
    void Setup(bool basedOnSwap, bool startDone);
    // The next element for a generator cell, placed at `position`; empty when none comes now.
    Shared<ElementModel> GenerateElementModel(int generatorId, GridPosition position);
    void OnDestroy();

    // From now on every request gets a random jelly of the seven basic colours, which is not counted.
    void EnableCommonGenerator() {
        if (!CommonGenerator) {
            CommonGenerator.emplace();
        }
    }
    std::optional<CommonItemGenerator> CommonGenerator;

    engine::OrderedMap<ElementColor, int> GetAvailableElementColors() const;
    engine::OrderedMap<ElementColor, ElementColorPairWeight> GetAvailableElementColorsWithMarkedJelly() const;
    bool IsGeneratorIdHasKeepCondition(int id) const;
    const ItemGenerateCounter& ItemCounter() const { return *m_context.counter; }

private:
    Shared<ElementModel> GenerateCounted(int generatorId, GridPosition position);

    GenerateContext m_context;
    WeightedItems m_weightedItems;
    std::vector<ItemGenerator> m_generators;
    Shared<MultiDropMode> m_multiDropMode;
};

} // namespace match3
