#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

// Rows that the features add from their own files as the program starts, read in the order of their places rather
// than the order in which the files happened to start. A row is any struct with an `int place`, or with an `Order()`
// that says how rows compare; two rows of one table may not share a place.
//
//     [[maybe_unused]] static const bool kRow = Registry<DeliveryRow>::Add({.place = 9, ...});
template <class Row>
class Registry {
public:
    static bool Add(Row row) {
        Rows().push_back(std::move(row));
        Sorted() = false;
        return true;
    }

    // Every row, by place. Throws std::logic_error when two rows claim one place.
    static const std::vector<Row>& All() {
        std::vector<Row>& rows = Rows();
        if (!Sorted()) {
            std::stable_sort(rows.begin(), rows.end(),
                             [](const Row& a, const Row& b) { return OrderOf(a) < OrderOf(b); });
            const auto twice = std::adjacent_find(rows.begin(), rows.end(),
                                                  [](const Row& a, const Row& b) { return OrderOf(a) == OrderOf(b); });
            if (twice != rows.end())
                throw std::logic_error(std::string("two rows at one place of ") + typeid(Row).name());
            Sorted() = true;
        }
        return rows;
    }

private:
    static auto OrderOf(const Row& row) {
        if constexpr (requires { row.Order(); })
            return row.Order();
        else
            return row.place;
    }
    static std::vector<Row>& Rows() {
        static std::vector<Row> rows;
        return rows;
    }
    static bool& Sorted() {
        static bool sorted = false;
        return sorted;
    }
};
