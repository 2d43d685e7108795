/*
 * Draws elements at random by weight and records each draw in the entry itself. Add keeps a
 * running sum of the weights, which ordinary draws use as their upper limit; draws among the
 * never-picked entries sum just those weights first. Both then go through Pick, which walks the
 * entries in the order they were added.
 */
#pragma once

#include "core/globals/globals.h"

#include <algorithm>
#include <vector>

template <class T>
struct ElementWeightPair {
    // A negative count is raised to 0, so an entry made with -2 counts as never picked.
    ElementWeightPair(T element, float weight, int selectTimes = 0)
        : Weight(weight), SelectedTimes(std::max(selectTimes, 0)), Element(std::move(element)) {}

    bool IsUnSelect() const { return SelectedTimes < 1; }

    float Weight;
    int SelectedTimes;
    T Element;
};

// Elements to be picked in proportion to their weights, each counting how often it was.
template <class T>
class WeightedList {
public:
    using Entry = ElementWeightPair<T>;

    int Count() const { return engine::CountOf(m_elements); }
    int UnSelectCount() const { return static_cast<int>(std::ranges::count_if(m_elements, &Entry::IsUnSelect)); }
    const std::vector<Entry>& Elements() const { return m_elements; }
    float SumOfWeights() const { return m_sumOfWeights; }
    // Null past the end; a negative position throws.
    const Entry* operator[](int index) const { return index >= Count() ? nullptr : &m_elements.at(index); }
    std::vector<T> GetTotalItem() const { return Column(&Entry::Element); }
    std::vector<int> SelectTimeList() const { return Column(&Entry::SelectedTimes); }

    void Add(T element, float weight, int selectTimes = 0) {
        m_elements.emplace_back(std::move(element), weight, selectTimes);
        m_sumOfWeights += weight;
    }
    // The list is taken by value, so its elements can be moved out, and a list can be added to
    // itself. Pick counts come along with the weights.
    void AddRange(WeightedList list) {
        for (Entry& entry : list.m_elements)
            Add(std::move(entry.Element), entry.Weight, entry.SelectedTimes);
    }

    // T() when the list is empty.
    T GetRandomElementWeighted() { return Pick(m_sumOfWeights, false); }
    // Among those never picked; T() when none of them has any weight.
    T GetRandomUnSelectElementWeighted() {
        float total = 0;
        for (const Entry& entry : m_elements)
            total += entry.IsUnSelect() ? entry.Weight : 0;
        return total > 0 ? Pick(total, true) : T();
    }

private:
    // The total must cover exactly the entries that the loop does not skip. With weights 1, 2 and
    // 3 the total is 6; a draw of 2.5 is above the first sum, 1, but not the second, 3, so the
    // second entry is picked.
    T Pick(float total, bool onlyUnpicked) {
        const float draw = Globals::Random(0, total);
        const Entry* last = nullptr;
        float reached = 0;
        for (Entry& entry : m_elements) {
            if (onlyUnpicked && !entry.IsUnSelect())
                continue;
            // Remembered so that a sum that ends just below the draw through rounding still yields
            // an element. It stays null only when no entry qualifies, and the result is then T().
            last = &entry;
            reached += entry.Weight;
            if (reached >= draw) {
                ++entry.SelectedTimes;
                break;
            }
        }
        return last ? last->Element : T();
    }

    template <class Field>
    std::vector<Field> Column(Field Entry::* field) const {
        std::vector<Field> column;
        for (const Entry& entry : m_elements)
            column.push_back(entry.*field);
        return column;
    }

    std::vector<Entry> m_elements;
    float m_sumOfWeights = 0;
};
