#pragma once

#include "core/globals/globals.h"

#include <initializer_list>
#include <vector>

template <class T>
struct ChanceBagPair {
    T Item;
    float Weight = 0;
};

// Items to be drawn in proportion to their weights. A draw takes nothing out.
//
//     ChanceBag<RangeF> pauses{{{0.1f, 0.2f}, 0.3f}, {{3, 5}, 0.5f}};
template <class T>
class ChanceBag {
public:
    // Pairs have identity: an item added twice makes two.
    using Pair = Shared<ChanceBagPair<T>>;

    ChanceBag() = default;
    ChanceBag(std::initializer_list<ChanceBagPair<T>> pairs) {
        for (const ChanceBagPair<T>& pair : pairs)
            Add(pair.Item, pair.Weight);
    }

    int Count() const { return engine::CountOf(m_items); }
    bool HasElements() const { return !m_items.empty(); }

    void Add(T item, float weight) { m_items.push_back(MakeShared<ChanceBagPair<T>>(std::move(item), weight)); }
    void Remove(const Pair& pair) { engine::RemoveFirst(m_items, pair); }

    // Empty when the bag is.
    Pair RandomPair() const {
        // Summed afresh: a running total would drift with removals, and a draw could then miss every pair.
        float total = 0;
        for (const Pair& pair : m_items)
            total += pair->Weight;

        const float draw = Globals::Random(0, total);
        float reached = 0;
        for (const Pair& pair : m_items) {
            reached += pair->Weight;
            if (reached >= draw)
                return pair;
        }
        return nullptr;
    }
    T Random() const {
        const Pair pair = RandomPair();
        return pair ? pair->Item : T();
    }

private:
    std::vector<Pair> m_items;
};
