#pragma once

#include "match3/model/generate/item_generator_manager.h"

namespace match3 {

// Turns a seed's item-generator records into the manager that refills the board.
class ItemGeneratorFactory {
public:
    // Empty when the record leaves the refill to the classic generators. The level must have its goals already.
    static Shared<ItemGeneratorManager> CreateItemGeneratorManager(const ItemGeneratorManagerConfig& conf,
                                                                   Ref<LevelModel> level);

private:
    ItemGeneratorFactory(const ItemGeneratorManagerConfig& conf, Ref<LevelModel> level);

    Shared<ItemGeneratorManager> Build();
    ItemGenerator CreateItemGenerator(const ItemGeneratorConfig& record);
    Shared<IGenerateCondition> CreateGenerateConditionDefault(const ItemGenerateConditionDefaultConfig& record,
                                                              const std::optional<GeneratorWeightedItems>& ownWeights);
    int CorrectData(const ElementPrototype& prototype, int totalCap) const;

    const ItemGeneratorManagerConfig& m_conf;
    GenerateContext m_context;
    WeightedItems m_weightedItems;
    Shared<MultiDropMode> m_multiDropMode;
};

} // namespace match3
