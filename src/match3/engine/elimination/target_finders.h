#pragma once

#include <set>
#include <unordered_map>

#include "match3/model/target_finder.h"
#include "match3/model/types.h"

// The rules by which fish and fireworks rank cells. Each speaks for one kind of goal.
namespace match3 {

class GridModel;
class LevelModel;

// A finder that looks at nothing but the cell and the level.
class CellFinder : public TargetFinder {
public:
    explicit CellFinder(Ref<LevelModel> level, int priority = COLLECT_TARGET) : m_level(std::move(level)) {
        Priority = priority;
    }

    int GetCellPriority(const Ref<CellModel>& cell, const Ref<CellModel>&) override { return Rate(*cell); }

protected:
    static constexpr int kNoTarget = -1;

    virtual int Rate(const CellModel& cell) const = 0;
    int PriorityIf(bool isTarget, int bonus = 0) const { return isTarget ? Priority + bonus : kNoTarget; }
    const GridModel& Board() const;

    Ref<LevelModel> m_level;
};

// Pretzels, and any piece that is no plain jelly or firework.
class DefaultTargetFinder : public CellFinder {
public:
    explicit DefaultTargetFinder(Ref<LevelModel> level) : CellFinder(std::move(level), DEFAULT_TARGET) {}

private:
    int Rate(const CellModel& cell) const override;
};

// Cells whose layers are of the given types. An empty set asks nothing of its layer.
class CertainItemsFinder : public CellFinder {
public:
    struct Items {
        std::set<ObstacleType> obTypes;
        std::set<ElementType> elemTypes;
        std::set<AdditionType> adiTypes;
        std::set<CollectionType> collecTypes;
    };

    explicit CertainItemsFinder(Items items, int priority = DEFAULT_CERTAIN_ITEMS)
        : CellFinder(nullptr, priority), m_items(std::move(items)) {}

private:
    int Rate(const CellModel& cell) const override;

    Items m_items;
};

// Items that a goal still needs. With a dynamic priority, the more it needs the higher they rank.
class CollectFinder : public CellFinder {
public:
    CollectFinder(Ref<LevelModel> level, bool dynamicPriority)
        : CellFinder(std::move(level)), m_dynamicPriority(dynamicPriority) {}

protected:
    virtual int RemainingFor(const CellModel& cell) const = 0;

private:
    int Rate(const CellModel& cell) const override;

    bool m_dynamicPriority;
};

class CollectElementFinder : public CollectFinder {
public:
    using CollectFinder::CollectFinder;

    inline static const std::set<ElementType> nonCollectableElements{ElementType::MusicNote};

private:
    int RemainingFor(const CellModel& cell) const override;
};

class CollectObstacleFinder : public CollectFinder {
public:
    using CollectFinder::CollectFinder;

private:
    int RemainingFor(const CellModel& cell) const override;
};

class CollectAdditionFinder : public CollectFinder {
public:
    using CollectFinder::CollectFinder;

private:
    int RemainingFor(const CellModel& cell) const override;
};

// Cells without jam, for a fish that starts from jam.
class SprawlJamFinder : public TargetFinder {
public:
    SprawlJamFinder() { Priority = SPRAW_JAM; }

    int GetCellPriority(const Ref<CellModel>& cell, const Ref<CellModel>& fishCell) override;
};

// The ice over a toy.
class EnvelopeFinder : public CellFinder {
public:
    using CellFinder::CellFinder;

private:
    int Rate(const CellModel& cell) const override;
};

// The box over an antique, the nearly broken first.
class BearFinder : public CellFinder {
public:
    using CellFinder::CellFinder;

private:
    int Rate(const CellModel& cell) const override;
};

// Keys, while a door is left.
class DoorKeyFinder : public CellFinder {
public:
    using CellFinder::CellFinder;

private:
    int Rate(const CellModel& cell) const override;
};

// Cuckoo clocks that a goal needs, the open ones first.
class CuckooClockFinder : public CellFinder {
public:
    using CellFinder::CellFinder;

private:
    int Rate(const CellModel& cell) const override;
};

// Tickets, while the train runs.
class TrainTicketFinder : public CellFinder {
public:
    using CellFinder::CellFinder;

private:
    int Rate(const CellModel& cell) const override;
};

// Jellies that a lawnmower waits for.
class LawnmowerJellyFinder : public CellFinder {
public:
    using CellFinder::CellFinder;

private:
    int Rate(const CellModel& cell) const override;
};

// Carpet rolls, which rank a little lower while carpet lies on the board. It has no priority until its first search,
// and so stands last in its list.
class RedCarpetRollsFinder : public CellFinder {
public:
    static constexpr int RED_CARPET_ROLLS_PRIORITY = 900;

    explicit RedCarpetRollsFinder(Ref<LevelModel> level) : CellFinder(std::move(level), 0) {}

    void Setup() override;

private:
    int Rate(const CellModel& cell) const override;

    bool m_hasCarpet = false;
};

// Popcorn buckets, which rank a little lower while popcorn lies on the board.
class PopcornBucketFinder : public CellFinder {
public:
    using CellFinder::CellFinder;

    void Setup() override;

private:
    int Rate(const CellModel& cell) const override;

    bool m_hasAnyPurpleElementOnBoard = false;
};

// The cells on the way from a music note to an exit, and above all the first one under a note.
class ExitMusicNoteFinder : public CellFinder {
public:
    using CellFinder::CellFinder;

    void Setup() override;

private:
    int Rate(const CellModel& cell) const override;
    bool CacheEligibleCellsFromMusicNoteToExit(const Ref<CellModel>& cell, bool marksFirstCell);

    std::unordered_map<const CellModel*, bool> m_leadsToExit;
    Ref<CellModel> m_firstCellUnderMusicNote;
    int m_stepsLeft = 0;
};

} // namespace match3
