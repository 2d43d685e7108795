/*
 * Builds the refill manager from its configuration in one pass. Build prepares the common weights
 * and the multi-drop mode, makes the generators with their conditions, and finally registers the
 * prototypes with the counter. The conditions and the manager are all given the same context, so
 * they work with one prototype helper and one counter. The order of these steps matters, as each
 * uses what the earlier ones left behind.
 */
#include "match3/model/generate/item_generator_factory.h"

#include "match3/level/level_model.h"
#include "match3/model/generate/generate_condition_default.h"
#include "match3/model/generate/generate_conditions.h"

namespace match3 {

Shared<ItemGeneratorManager> ItemGeneratorFactory::CreateItemGeneratorManager(const ItemGeneratorManagerConfig& conf,
                                                                              Ref<LevelModel> level) {
    // The factory lives only for this call, which is why it can hold the configuration by
    // reference.
    return conf.useNewMethod ? ItemGeneratorFactory(conf, std::move(level)).Build() : nullptr;
}

ItemGeneratorFactory::ItemGeneratorFactory(const ItemGeneratorManagerConfig& conf, Ref<LevelModel> level)
    : m_conf(conf),
      m_context{std::move(level), MakeShared<ElementPrototypeHelper>(), MakeShared<ItemGenerateCounter>()} {}

Shared<ItemGeneratorManager> ItemGeneratorFactory::Build() {
    // The weights and the mode come before the generators, because each default condition is
    // handed both while it is made.
    m_weightedItems.InitElemWeights(m_conf.weightedItems.weights, *m_context.epHelper);
    if (m_conf.multiDrop) {
        m_multiDropMode = MakeShared<MultiDropMode>(*m_conf.multiDrop);
    }
    std::vector<ItemGenerator> generators;
    for (const ItemGeneratorConfig& record : m_conf.itemGenerators) {
        generators.push_back(CreateItemGenerator(record));
    }
    // Both calls must follow the loop above. RegisterAllElementPrototypes adds a wildcard's board
    // count only if the default conditions have already registered the prototype it belongs to.
    m_context.epHelper->InitAllSpecialTypes(m_weightedItems.SharedColors);
    m_context.counter->RegisterAllElementPrototypes(m_context.epHelper->SharedPrototypes);
    return MakeShared<ItemGeneratorManager>(m_context, m_weightedItems, std::move(generators), m_multiDropMode);
}

ItemGenerator ItemGeneratorFactory::CreateItemGenerator(const ItemGeneratorConfig& record) {
    // Stays empty when the generator has no weights of its own; only the default condition
    // receives it.
    std::optional<GeneratorWeightedItems> ownWeights;
    if (record.weightConfig) {
        ownWeights.emplace().Init(record.weightConfig->mode, record.weightConfig->weights, *m_context.epHelper);
    }

    // The order of the blocks does not set the priority, since ItemGenerator sorts the list.
    // Within one block it does count: of two round rules, the first in the record is asked first.
    std::vector<Shared<IGenerateCondition>> conditions;
    if (record.defaultConfig) {
        conditions.push_back(CreateGenerateConditionDefault(*record.defaultConfig, ownWeights));
    }
    if (record.presetQueueConfig) {
        conditions.push_back(MakeShared<GenerateConditionItemQueue>(m_context, *record.presetQueueConfig));
    }
    for (const auto& conf : record.roundConfigs) {
        conditions.push_back(MakeShared<GenerateConditionRoundBased>(m_context, conf));
    }
    for (const auto& conf : record.elimConfigs) {
        conditions.push_back(MakeShared<GenerateConditionElim>(m_context, conf));
    }
    for (const auto& conf : record.keepConfigs) {
        conditions.push_back(MakeShared<GenerateConditionKeep>(m_context, conf));
    }
    // Takes both a level that sets a minimum of carpet and a generator that is marked to send
    // rolls.
    if (m_conf.MinRedCarpetOnBoard > 0 && record.GeneRedCarpetRolls) {
        conditions.push_back(MakeShared<GenerateConditionRedCarpetRolls>(m_context, m_conf.MinRedCarpetOnBoard,
                                                                         m_conf.ContinuesRedCarpetRollsStop));
    }
    return {std::move(conditions), record.generatorID};
}

Shared<IGenerateCondition>
ItemGeneratorFactory::CreateGenerateConditionDefault(const ItemGenerateConditionDefaultConfig& record,
                                                     const std::optional<GeneratorWeightedItems>& ownWeights) {
    GenerateConditionDefault::Rules rules;
    for (const auto& [element, data] : record.entries) {
        const Shared<ElementPrototype> prototype = m_context.epHelper->GetSharedPrototype(element);
        rules.limits.Set(prototype,
                         {.perRound = GenerateLimits::CapOf(data.maxSpawnPerRound),
                          .total = data.maxSpawnTotal < 0 ? MAX_COUNT : CorrectData(*prototype, data.maxSpawnTotal),
                          .onBoard = GenerateLimits::CapOf(data.maxLimit)});
        // The counter scans the board only for registered prototypes, so an element with a board
        // limit has to be entered here for its count to exist.
        if (data.maxLimit > 0) {
            m_context.counter->RegisterCountsOnBoard(prototype);
        }
        // A percentage turned into a factor: 80 is stored as 0.8. At 100 nothing is reduced, and
        // the element gets no entry.
        if (data.reductionRate != 100) {
            rules.reductionRates.Set(prototype, static_cast<float>(data.reductionRate) * 0.01f);
        }
    }
    const auto condition = MakeShared<GenerateConditionDefault>(m_context, std::move(rules), m_multiDropMode);
    condition->InitSelfElementWeights(m_weightedItems, ownWeights);
    return condition;
}

// No more music notes come than their goal asks for.
int ItemGeneratorFactory::CorrectData(const ElementPrototype& prototype, int totalCap) const {
    for (const Shared<TargetModel>& goal : m_context.level->targets) {
        // A goal of 12 notes lowers a cap of 20 to 12 but leaves a cap of 8 alone. The first goal
        // that lowers the cap ends the search, and other element types keep theirs.
        if (prototype.Type == ElementType::MusicNote && goal->IsFor(ElementType::MusicNote) &&
            goal->NumReq < totalCap) {
            return goal->NumReq;
        }
    }
    return totalCap;
}

} // namespace match3
