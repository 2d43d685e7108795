#pragma once

#include "engine/prelude.h"

#include <unordered_map>

namespace match3 {

class CellModel;
class TargetFinder;

struct RatedCell {
    Ref<CellModel> cell;
    int rating = 0;
};

// The cells that one kind of missile is flying to. Later missiles of the kind prefer others.
class MarkedCells {
public:
    void Mark(const Ref<CellModel>& cell) { ++m_counts[cell]; }
    void Unmark(const Ref<CellModel>& cell);
    void Clear() { m_counts.clear(); }

    // In the order given. The first finder that wants a cell speaks for it.
    std::vector<RatedCell> Rate(const std::vector<Ref<CellModel>>& cells,
                                const std::vector<Shared<TargetFinder>>& finders, const Ref<CellModel>& source) const;

private:
    std::unordered_map<Ref<CellModel>, int> m_counts;
};

} // namespace match3
