/*
 * Serves the board's requests for new elements. Setup refreshes the counter and then the
 * generators at the start of a round. After that each request goes to the generator of its id, and
 * what it yields is counted and turned into an element. Once the common generator is switched on,
 * it answers every request instead, past both the generators and the counter.
 */
#include "match3/model/generate/item_generator_manager.h"

#include "match3/level/level_model.h"
#include "match3/model/generate/generate_condition_default.h"

namespace match3 {

ItemGeneratorManager::ItemGeneratorManager(GenerateContext context, WeightedItems weightedItems,
                                           std::vector<ItemGenerator> generators, Shared<MultiDropMode> multiDropMode)
    : m_context(std::move(context)),
      m_weightedItems(std::move(weightedItems)),
      m_generators(std::move(generators)),
      m_multiDropMode(std::move(multiDropMode)) {}

void ItemGeneratorManager::InitUnlimiteJelly(const GridModel& grid) {
    for (const ItemGenerator& generator : m_generators) {
        const bool isOnGrid = std::ranges::any_of(grid.generators, [&](const Ref<CellModel>& cell) {
            return cell->GeneratorId == generator.ID && cell->IsAvailable();
        });
        // Generators without an available cell on this grid add no colours, nor do those without a
        // default condition.
        if (isOnGrid && generator.conditionDefault) {
            const std::set<ElementColor>& colors = generator.conditionDefault->countUnlimitedJelly;
            countUnlimitedJelly.insert(colors.begin(), colors.end());
        }
    }
}

void ItemGeneratorManager::Setup(bool basedOnSwap, bool startDone) {
    // The counter goes first, so that a condition reading it during its own Setup finds the new
    // round's numbers.
    m_context.counter->Setup(*m_context.level->CurrentGrid);
    for (ItemGenerator& generator : m_generators) {
        generator.Setup(basedOnSwap, startDone);
    }
}

Shared<ElementModel> ItemGeneratorManager::GenerateElementModel(int generatorId, GridPosition position) {
    const auto element =
        CommonGenerator ? CommonGenerator->GenerateElementModel() : GenerateCounted(generatorId, position);
    if (element) {
        element->SetPosition(position);
    }
    return element;
}

Shared<ElementModel> ItemGeneratorManager::GenerateCounted(int generatorId, GridPosition position) {
    // The id is a place in the list counted from 1, whereas InitUnlimiteJelly and
    // IsGeneratorIdHasKeepCondition compare the ID field. The two agree only while the k-th
    // generator has ID k.
    if (generatorId < 1 || generatorId > engine::CountOf(m_generators)) {
        return nullptr;
    }
    const Shared<ElementPrototype> prototype = m_generators[generatorId - 1].GenerateElementPrototype(position);
    if (!prototype) {
        return nullptr;
    }
    // Counted only once a prototype is chosen, so a request that yields nothing leaves the counts
    // as they were, and the next request already sees this element.
    m_context.counter->CountEP(prototype);
    // The prototype is shared and serves as the key of the counts, so the board gets a new element
    // with its values.
    return MakeShared<ElementModel>(prototype->Type, prototype->SubType, prototype->Color, prototype->Hp);
}

void ItemGeneratorManager::OnDestroy() {
    // The mode is shared with the default conditions, so it is shut down here once and not by each
    // generator.
    if (m_multiDropMode) {
        m_multiDropMode->OnDestroy();
    }
    for (ItemGenerator& generator : m_generators) {
        generator.OnDestroy();
    }
}

engine::OrderedMap<ElementColor, int> ItemGeneratorManager::GetAvailableElementColors() const {
    // Read from the stored weights, so the answer is the same after the common generator has taken
    // over.
    return m_weightedItems.GetJellyColorWeights();
}

engine::OrderedMap<ElementColor, ElementColorPairWeight>
ItemGeneratorManager::GetAvailableElementColorsWithMarkedJelly() const {
    return m_weightedItems.GetJellyColorWeightsWithMarkedJelly();
}

bool ItemGeneratorManager::IsGeneratorIdHasKeepCondition(int id) const {
    // An id that no generator has gives false.
    return std::ranges::any_of(
        m_generators, [id](const ItemGenerator& each) { return each.ID == id && each.HasKeepGenerateCondition(); });
}

} // namespace match3
