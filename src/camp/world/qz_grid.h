#pragma once

#include "engine/math/vector.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A cell of a camp grid: column `x`, row `y`.
struct QzIndex {
    std::int32_t x = 0;
    std::int32_t y = 0;

    static const QzIndex zero;

    constexpr QzIndex() = default;
    constexpr QzIndex(std::int32_t x_, std::int32_t y_) : x(x_), y(y_) {}

    engine::Vector2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    constexpr QzIndex operator+(QzIndex other) const { return {x + other.x, y + other.y}; }
    constexpr QzIndex operator-(QzIndex other) const { return {x - other.x, y - other.y}; }
    constexpr bool operator==(const QzIndex&) const = default;

    // (x * 397) ^ y, wrapping.
    std::int32_t GetHashCode() const;
    // "(3, 7)".
    std::string ToString() const;

    // Every index from `from` up to, not including, `to`: row by row, each row from left to right.
    static void Enumerate(QzIndex from, QzIndex to, const std::function<void(QzIndex)>& fn);
};

inline constexpr QzIndex QzIndex::zero{0, 0};

template <>
struct std::hash<QzIndex> {
    std::size_t operator()(const QzIndex& index) const noexcept {
        return static_cast<std::size_t>(index.GetHashCode());
    }
};

// A rectangle of values by cell, stored row by row. Reading outside it gives the type's default, and writing
// outside it does nothing, so callers need not check the edges.
template <typename T>
class QzGrid {
public:
    QzGrid() = default;
    QzGrid(int width, int height) : QzGrid(QzIndex{width, height}) {}
    explicit QzGrid(QzIndex dimensions) : m_dimensions(dimensions) {
        data.assign(static_cast<std::size_t>(std::max(dimensions.y, 0)),
                    std::vector<T>(static_cast<std::size_t>(std::max(dimensions.x, 0))));
    }
    // Takes rows of equal length; the width is that of the first row.
    explicit QzGrid(std::vector<std::vector<T>> rows)
        : data(std::move(rows)),
          m_dimensions(data.empty() ? 0 : static_cast<int>(data.front().size()), static_cast<int>(data.size())) {}

    // Setting it changes the size that the grid answers to, not its storage.
    QzIndex dimensions() const { return m_dimensions; }
    void SetDimensions(QzIndex value) { m_dimensions = value; }

    bool InBounds(QzIndex index) const {
        return index.x >= 0 && index.x < m_dimensions.x && index.y >= 0 && index.y < m_dimensions.y;
    }
    T Get(QzIndex index) const { return Stored(index) ? data[Row(index)][Column(index)] : T{}; }
    void Set(QzIndex index, T value) {
        if (Stored(index))
            data[Row(index)][Column(index)] = std::move(value);
    }

    void Init(const std::function<T(QzIndex)>& getData) {
        QzIndex::Enumerate(QzIndex::zero, m_dimensions, [&](QzIndex index) { Set(index, getData(index)); });
    }
    void Enumerate(const std::function<void(QzIndex, T)>& fn) const {
        QzIndex::Enumerate(QzIndex::zero, m_dimensions, [&](QzIndex index) { fn(index, Get(index)); });
    }

    std::vector<std::vector<T>> data;

private:
    static std::size_t Row(QzIndex index) { return static_cast<std::size_t>(index.y); }
    static std::size_t Column(QzIndex index) { return static_cast<std::size_t>(index.x); }
    // Within the dimensions and within the storage, which a changed size may no longer match.
    bool Stored(QzIndex index) const {
        return InBounds(index) && Row(index) < data.size() && Column(index) < data[Row(index)].size();
    }

    QzIndex m_dimensions;
};
