/*
 * Keeps the tallies that spawn rules are checked against, keyed by shared prototype. Setup opens a
 * round by clearing the round counts and counting the board anew, while CountEP adds each element
 * made to the round and level counts. Board counts are not touched by CountEP, so they stay a
 * snapshot of the round's start.
 */
#include "match3/model/generate/item_generate_counter.h"

#include "match3/model/grid/grid_model.h"

namespace match3 {

ItemGenerateCounter::ItemGenerateCounter() {
    AddRelyOnEP(ElementType::Key, ElementType::Door);
    AddRelyOnEP(ElementType::TrainTicket, ElementType::TrainCarriage);
}

void ItemGenerateCounter::AddRelyOnEP(ElementType type, ElementType reliedOn) {
    // One prototype serves as the value here and as the key in countsOnBoard, which is how
    // GetBoardRelyOnCounts gets from a type to its count.
    RegisterCountsOnBoard(m_reliedOn.Set(type, ElementPrototype::Create(reliedOn, ElementColor::None, 0, 1)));
}

void ItemGenerateCounter::RegisterAllElementPrototypes(const PrototypeList& prototypes) {
    for (const Shared<ElementPrototype>& prototype : prototypes) {
        roundGeneCount.Set(prototype, 0);
        totalGeneCount.Set(prototype, 0);
        // Prototypes that need a board count must be registered before this runs, or their
        // wildcard is passed over.
        if (prototype->CountedEp && countsOnBoard.Contains(prototype)) {
            RegisterCountsOnBoard(prototype->CountedEp);
        }
    }
}

void ItemGenerateCounter::Setup(const GridModel& grid) {
    SpawnTotalThisRound = 0;
    CleanRoundBasedCounts();
    GetElementsCountOnBoard(grid);
}

void ItemGenerateCounter::CleanRoundBasedCounts() {
    // The keys stay and only the values drop to 0; totalGeneCount is left alone, as it runs for
    // the whole level.
    for (auto& [prototype, count] : roundGeneCount) {
        count = 0;
    }
}

void ItemGenerateCounter::GetElementsCountOnBoard(const GridModel& grid) {
    const std::vector<Ref<CellModel>> cells = grid.ActiveCells();
    for (auto& [prototype, count] : countsOnBoard) {
        // A prototype without a colour, or one that cannot spawn, counts its type in every colour;
        // a red one counts only red.
        const bool anyColor = prototype->IsNotSpawnable || prototype->Color == ElementColor::None;
        count = static_cast<int>(std::ranges::count_if(cells, [&](const Ref<CellModel>& cell) {
            return cell->HasElement(prototype->Type) && (anyColor || cell->Element->Color() == prototype->Color);
        }));
    }
}

void ItemGenerateCounter::CountEP(const Shared<ElementPrototype>& prototype) {
    ++SpawnTotalThisRound;
    CountPrototype(prototype);
}

void ItemGenerateCounter::CountPrototype(Shared<ElementPrototype> prototype) {
    // Follows the chain of CountedEp, so one element raises its own entry and that of its
    // wildcard, while SpawnTotalThisRound rises by just one.
    for (; prototype; prototype = prototype->CountedEp) {
        ++roundGeneCount.GetOrAdd(prototype);
        ++totalGeneCount.GetOrAdd(prototype);
    }
}

int ItemGenerateCounter::GetBoardRelyOnCounts(const Shared<ElementPrototype>& prototype) const {
    // A result of 0 differs from -1: the type does rely on another, but the board held none of it.
    return prototype ? countsOnBoard.Get(m_reliedOn.Get(prototype->Type), -1) : -1;
}

} // namespace match3
