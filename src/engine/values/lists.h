#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// Everyday questions and edits on a vector, with int counts and positions as game code uses them.

template <class T>
int CountOf(const std::vector<T>& list) {
    return static_cast<int>(list.size());
}

// The position of the first equal item, or -1.
template <class T, class U>
int IndexOf(const std::vector<T>& list, const U& item) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == item)
            return static_cast<int>(i);
    }
    return -1;
}

template <class T, class U>
bool Contains(const std::vector<T>& list, const U& item) {
    return IndexOf(list, item) >= 0;
}

// Throws std::out_of_range for a position outside the list.
template <class T>
void RemoveAt(std::vector<T>& list, int index) {
    static_cast<void>(list.at(static_cast<size_t>(index)));
    list.erase(list.begin() + index);
}

// Removes the first equal item; false when there is none.
template <class T, class U>
bool RemoveFirst(std::vector<T>& list, const U& item) {
    const int index = IndexOf(list, item);
    if (index >= 0)
        list.erase(list.begin() + index);
    return index >= 0;
}

// Appends the item unless an equal one is there; true when it was added.
template <class T, class U>
bool AddUnique(std::vector<T>& list, const U& item) {
    if (Contains(list, item))
        return false;
    list.push_back(item);
    return true;
}

// `items` may be the list itself.
template <class T, class Range>
void AddRange(std::vector<T>& list, const Range& items) {
    const std::vector<T> copy(items.begin(), items.end());
    list.insert(list.end(), copy.begin(), copy.end());
}

} // namespace engine
