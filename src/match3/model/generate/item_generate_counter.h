#pragma once

#include "match3/model/generate/element_prototype.h"

namespace match3 {

class GridModel;

// Counts, for each prototype, what was made in this round and in the level, and what lay on the board when the round
// began. A prototype that was never counted reads as 0.
class ItemGenerateCounter {
public:
    using Counts = engine::OrderedMap<Shared<ElementPrototype>, int>;

    ItemGenerateCounter();

    Counts countsOnBoard; // Only of registered prototypes.
    Counts roundGeneCount;
    Counts totalGeneCount;
    int SpawnTotalThisRound = 0;

    void RegisterCountsOnBoard(const Shared<ElementPrototype>& prototype) { countsOnBoard.TryAdd(prototype, 0); }
    // Runs after the wildcards are expanded, and also has the board counted for the wildcard of each registered one.
    void RegisterAllElementPrototypes(const PrototypeList& prototypes);

    // Begins a round.
    void Setup(const GridModel& grid);
    // Counts one element made.
    void CountEP(const Shared<ElementPrototype>& prototype);
    // How many doors the board holds for a key, or carriages for a ticket; -1 for a type that relies on nothing.
    int GetBoardRelyOnCounts(const Shared<ElementPrototype>& prototype) const;

private:
    void AddRelyOnEP(ElementType type, ElementType reliedOn);
    void CountPrototype(Shared<ElementPrototype> prototype);
    void CleanRoundBasedCounts();
    void GetElementsCountOnBoard(const GridModel& grid);

    engine::OrderedMap<ElementType, Shared<ElementPrototype>> m_reliedOn;
};

} // namespace match3
