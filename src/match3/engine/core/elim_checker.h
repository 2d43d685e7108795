#pragma once

#include <set>
#include <unordered_map>

#include "engine/prelude.h"
#include "match3/engine/elim_source.h"

namespace match3 {

class ItemModel;

// Keeps one wave of eliminations from hitting an item twice. Between two rests of the board an item takes one hit from
// matches, side eliminations and bombs, or one for each cell that it covers.
class ElimChecker {
public:
    static constexpr int TrackUnlimit = -1;
    static constexpr int TrackCommon = 0;

    static int GetElimTrack(ElimSource source);
    // Whether the hit goes through; if so, it is recorded.
    bool PassMultipleHit(ElimSource source, const Shared<ItemModel>& item, GridPosition hitPos);
    void Refresh() { m_hits.clear(); }

private:
    std::unordered_map<Shared<ItemModel>, std::set<GridPosition>> m_hits;
};

} // namespace match3
