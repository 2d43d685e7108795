#pragma once

#include "match3/model/generate/item_generate_counter.h"
#include "match3/model/grid_geometry.h"

namespace match3 {

class LevelModel;

// One rule of an item generator. The first that is active, is met and yields a prototype decides the next element.
class IGenerateCondition : public engine::SharedObject {
public:
    // Priorities; the highest is asked first.
    static constexpr int CON_RED_CARPET_ROLLS = 600;
    static constexpr int CON_ITEM_QUEUE = 500;
    static constexpr int CON_ITEM_KEEP = 450;
    static constexpr int CON_ROUND_BASED = 400;
    static constexpr int CON_ITEM_ELIM = 300;
    static constexpr int CON_DEFAULT = 100;

    // Prepares for a round, and tells whether the condition is active in it.
    virtual bool Setup(bool /*startDone*/, bool /*basedOnSwap*/) { return true; }
    virtual bool IsConditionMet() = 0;
    virtual Shared<ElementPrototype> GenerateElementPrototype(GridPosition pos) = 0;
    virtual int GetPriority() const = 0;
    // Drops its subscriptions.
    virtual void OnDestroy() {}
};

// What all the conditions of a level share.
struct GenerateContext {
    Ref<LevelModel> level;
    Shared<ElementPrototypeHelper> epHelper;
    Shared<ItemGenerateCounter> counter;
};

// The value that stands for an unlimited cap or interval.
inline constexpr int MAX_COUNT = 99999;

// How many of a prototype may be made.
struct GenerateLimits {
    int perRound = MAX_COUNT;
    int total = MAX_COUNT;
    int onBoard = MAX_COUNT;

    // Records give no cap as a value below 1.
    static int CapOf(int configured) { return configured < 1 ? MAX_COUNT : configured; }
    bool IsReached(const ItemGenerateCounter& counter, const Shared<ElementPrototype>& prototype) const;
};

// Counts successful swaps down to the next round in which something happens.
class SwapCountdown {
public:
    // Starts from a random one of `initialCounts`; without any, or from below 1, the first round is due.
    // Two intervals of 0 mean that no later round is.
    SwapCountdown(const std::vector<int>& initialCounts, int minInterval, int maxInterval);

    bool IsDue() const { return m_isDue; }
    // Tells whether the round that this swap starts is due.
    bool CountSwap();

    const int initCount;
    const int minInterval;
    const int maxInterval;
    int Count() const { return m_count; }

private:
    void ResetCounterIfDue();

    int m_count;
    bool m_isDue = false;
};

// 0 for an empty list.
int RandomEntry(const std::vector<int>& values);

} // namespace match3
