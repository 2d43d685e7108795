#include "match3/engine/matching/shuffle_search.h"

#include "engine/values/random.h"
#include "match3/engine/engine.h"
#include "match3/model/config/game_config.h"
#include "match3/model/grid/grid_model.h"
#include "match3/model/steps.h"

namespace match3 {
namespace {

// A board without a deal may take exponential time to refute, and filling the board around one set of units may run
// into such a dead end while another set would be filled at once. So an attempt may make only so many choices, and a
// fill within it fewer, before the search goes on to the next; both allowances double on every pass, until a pass
// needs neither or the time is up.
constexpr int64_t kFirstChoicesPerAttempt = 1500;
constexpr int64_t kFirstChoicesPerFill = 300;

const std::array<Vector2, 4> kSides{kStepUp, kStepRight, kStepDown, kStepLeft};

} // namespace

ShuffleSearch::ShuffleSearch(const GridModel& grid) : m_grid(grid), m_range(grid.activeRange) {
    Collect();
    for (MatchCellInfo& info : m_cells) {
        if (info.cell) {
            FindFormUnits(info);
        }
    }
}

std::vector<Ref<CellModel>> ShuffleSearch::Run(Clock::duration budget) {
    m_deadline = Clock::now() + budget;
    m_budget = budget;
    PinForcedCells(m_start);
    std::vector<int> candidates;
    for (int i = 0; i < engine::CountOf(m_cells); ++i) {
        if (!m_cells[i].matchUnitFormInfos.empty()) {
            candidates.push_back(i);
        }
    }
    for (int pass = 0; !m_outOfTime && pass < 40; ++pass) {
        // The first pass is bounded by its allowances alone, so that what it finds does not hang on the machine.
        m_timed = pass > 0;
        m_fewestFirst = pass % 2 == 1;
        m_chance = engine::Random(static_cast<uint64_t>(pass));
        m_choicesPerFill = kFirstChoicesPerFill << pass;
        m_cutShort = false;
        // A tight board may have no room for as many units as it has places for; the passes that fill the most
        // constrained cell first plant a single one.
        for (int maxUnits = m_fewestFirst ? 1 : MAX_SHUFFLE_MATCH_CHECK; maxUnits > 0 && !m_outOfTime; --maxUnits) {
            m_choicesLeft = kFirstChoicesPerAttempt << pass;
            if (ChooseAvailbeFormUnit(m_start, candidates, 0, maxUnits)) {
                Apply(m_result);
                std::vector<Ref<CellModel>> cells;
                for (const int index : m_shuffled) {
                    cells.push_back(m_cells[index].cell);
                }
                return cells;
            }
        }
        // Every way was tried to its end: there is no deal.
        if (!m_cutShort) {
            break;
        }
    }
    return {};
}

bool ShuffleSearch::OutOfTime() {
    if (m_outOfTime || !m_timed) {
        return m_outOfTime;
    }
    m_outOfTime = timeByChoices ? ++m_timedChoices * kTimePerChoice > m_budget : Clock::now() > m_deadline;
    return m_outOfTime;
}

int ShuffleSearch::IndexOf(GridPosition pos) const {
    return (pos.row - m_range.minRow) * m_range.colSpan + pos.col - m_range.minCol;
}

bool ShuffleSearch::IsInSegment(GridPosition pos) const {
    return m_range.Contains(pos) && m_cells[IndexOf(pos)].cell;
}

void ShuffleSearch::Collect() {
    for (const GridPosition& pos : m_range.Positions()) {
        MatchCellInfo& info = m_cells.emplace_back(pos);
        ShuffleInfo& state = m_start.infos.emplace_back();
        const Ref<CellModel> cell = m_grid.GetActiveCellAt(pos);
        if (!cell || !(cell->Matchable() || cell->IsSwappable())) {
            continue;
        }
        info.cell = cell;
        info.isMatchable = cell->Matchable();
        state.color = cell->ShowedColor();
        if (cell->CanShuffle() && cell->Element->Combo() == ElementCombo::Normal) {
            state.isFixed = false;
            m_shuffled.push_back(IndexOf(pos));
            engine::AddUnique(m_keys, state.color);
            ++m_start.pool.at(ToInt(state.color));
        }
    }
    m_start.checkCells = m_shuffled;
    for (const int index : m_shuffled) {
        for (const ElementColor key : m_keys) {
            m_start.infos[index].availyableKey.set(ToInt(key));
        }
    }
}

bool ShuffleSearch::CanSwap(const MatchCellInfo& base, GridPosition partner) const {
    const auto isFree = [](const Ref<CellModel>& cell) { return cell->IsSwappable() && !cell->HasClosedCurtain(); };
    const Ref<CellModel>& other = m_cells[IndexOf(partner)].cell;
    return isFree(base.cell) && isFree(other) && !m_grid.IsBorderBlock(base.cell, other);
}

void ShuffleSearch::FindFormUnits(MatchCellInfo& base) const {
    const auto at = [&](Vector2 direction, float steps = 1) { return Step(base.pos, direction * steps); };
    const auto add = [&](const MatchUnitFormInfo& unit) {
        const auto inSegment = [this](GridPosition pos) { return IsInSegment(pos); };
        if (std::ranges::all_of(unit.sideCells, inSegment) && CanSwap(base, unit.partner)) {
            base.matchUnitFormInfos.push_back(unit);
        }
    };
    // The base at the end of a line.
    for (const Vector2& mainDir : kSides) {
        for (const Vector2& subDir : kSides) {
            if (subDir != mainDir) {
                add({at(subDir), {at(subDir), at(mainDir), at(mainDir, 2)}, at(mainDir, 3)});
            }
        }
    }
    // The base in the middle of a line, with the partner at the foot of a T.
    for (const Vector2& refuseDir : kSides) {
        const Vector2 across{refuseDir.y, refuseDir.x};
        add({at(-refuseDir), {at(-refuseDir), at(across), at(-across)}});
    }
}

// None where the position is undecided or cannot match.
ElementColor ShuffleSearch::MatchColorAt(const Deal& deal, GridPosition pos) const {
    if (!m_range.Contains(pos)) {
        return ElementColor::None;
    }
    const int index = IndexOf(pos);
    return m_cells[index].isMatchable && deal.infos[index].isFixed ? deal.infos[index].color : ElementColor::None;
}

// Strikes out the colours that would complete a line or a square, and tells whether there were any.
bool ShuffleSearch::UpdateBanElements(Deal& deal, int index) const {
    Colors& allowed = deal.infos[index].availyableKey;
    const Colors before = allowed;
    const GridPosition pos = m_cells[index].pos;
    for (const Vector2& side : kSides) {
        const ElementColor color = MatchColorAt(deal, Step(pos, side));
        if (color == ElementColor::None || !allowed[ToInt(color)]) {
            continue;
        }
        const auto has = [&](Vector2 offset) { return MatchColorAt(deal, Step(pos, offset)) == color; };
        const Vector2 clockwise{side.y, -side.x};
        if (has(-side) || has(side + side) ||
            (GameConfig::MATCH_FOURSQUARE && has(clockwise) && has(side + clockwise))) {
            allowed.reset(ToInt(color));
        }
    }
    return allowed != before;
}

void ShuffleSearch::Place(Deal& deal, int index, ElementColor color) {
    deal.infos[index].isFixed = true;
    deal.infos[index].color = color;
    --deal.pool[ToInt(color)];
    engine::RemoveFirst(deal.checkCells, index);
}

// A cell that its fixed neighbours leave a single colour keeps the piece that it has.
void ShuffleSearch::PinForcedCells(Deal& deal) const {
    for (bool pinned = true; pinned;) {
        pinned = false;
        for (int i = engine::CountOf(deal.checkCells) - 1; i >= 0; --i) {
            const int index = deal.checkCells[i];
            if (UpdateBanElements(deal, index) && deal.infos[index].availyableKey.count() == 1) {
                Place(deal, index, deal.infos[index].color);
                pinned = true;
            }
        }
    }
}

// Gives every cell that is down to one colour that colour. False when a cell has none left.
bool ShuffleSearch::UpdateListBanElements(Deal& deal) const {
    for (bool placed = true; placed;) {
        placed = false;
        for (int i = engine::CountOf(deal.checkCells) - 1; i >= 0; --i) {
            const int index = deal.checkCells[i];
            if (!UpdateBanElements(deal, index)) {
                continue;
            }
            const std::vector<ElementColor> usable = OrderKeyList(deal, deal.infos[index].availyableKey);
            if (usable.empty()) {
                return false;
            }
            if (usable.size() == 1) {
                Place(deal, index, usable.front());
                placed = true;
            }
        }
    }
    return PoolFits(deal);
}

// Of the cells with the fewest colours left, one drawn by the pass's own chance, so that each such pass looks along
// another way.
int ShuffleSearch::MostConstrained(const Deal& deal) {
    size_t fewest = kColorValueCount + 1;
    std::vector<int> tied;
    for (const int index : deal.checkCells) {
        const size_t count = deal.infos[index].availyableKey.count();
        if (count < fewest) {
            fewest = count;
            tied.clear();
        }
        if (count == fewest) {
            tied.push_back(index);
        }
    }
    return tied[m_chance.Next(engine::CountOf(tied))];
}

// Those of the colours that the pool still holds, the one with the least room to spare first: its pieces have the
// fewest other cells to go to.
std::vector<ElementColor> ShuffleSearch::TightestFirst(const Deal& deal, Colors keys) const {
    const std::array<int, kColorValueCount> room = RoomFor(deal);
    std::vector<ElementColor> ordered = OrderKeyList(deal, keys);
    const auto spare = [&](ElementColor key) { return room[ToInt(key)] - deal.pool[ToInt(key)]; };
    std::ranges::stable_sort(ordered, std::less(), spare);
    return ordered;
}

// How many of the cells still to fill may take each colour.
std::array<int, kColorValueCount> ShuffleSearch::RoomFor(const Deal& deal) const {
    std::array<int, kColorValueCount> room{};
    for (const int index : deal.checkCells) {
        const Colors& allowed = deal.infos[index].availyableKey;
        for (int key = 0; key < kColorValueCount; ++key) {
            room[key] += allowed[key] ? 1 : 0;
        }
    }
    return room;
}

// Every piece still to be dealt needs a cell that may take its colour. On a board that one colour crowds, the search
// would otherwise fill on for a long while towards a dead end that is certain already; a deal that can succeed is never
// struck out, so what the search finds, and in which order, stays the same.
bool ShuffleSearch::PoolFits(const Deal& deal) const {
    const std::array<int, kColorValueCount> room = RoomFor(deal);
    for (int key = 0; key < kColorValueCount; ++key) {
        if (deal.pool[key] > room[key]) {
            return false;
        }
    }
    return true;
}

// Those of the colours that the pool still holds, the most plentiful first.
std::vector<ElementColor> ShuffleSearch::OrderKeyList(const Deal& deal, Colors keys) const {
    std::vector<ElementColor> ordered(m_keys.rbegin(), m_keys.rend());
    const auto poolSize = [&](ElementColor key) { return deal.pool[ToInt(key)]; };
    std::erase_if(ordered, [&](ElementColor key) { return !keys[ToInt(key)] || poolSize(key) == 0; });
    std::ranges::stable_sort(ordered, std::greater(), poolSize);
    return ordered;
}

std::optional<ShuffleSearch::Planting> ShuffleSearch::FindPlanting(const Deal& deal, int base,
                                                                   const MatchUnitFormInfo& unit) const {
    Planting planting{.keys = Colors().set()};
    for (const GridPosition& side : unit.sideCells) {
        const ShuffleInfo& info = deal.infos[IndexOf(side)];
        planting.keys &= info.isFixed ? Colors().set(ToInt(MatchColorAt(deal, side))) : info.availyableKey;
        if (!info.isFixed) {
            planting.freeCells.push_back(IndexOf(side));
        }
    }
    planting.keys.reset(ToInt(ElementColor::None));
    planting.keys.reset(ToInt(MatchColorAt(deal, m_cells[base].pos)));
    planting.keys.reset(ToInt(MatchColorAt(deal, unit.beyond)));
    for (int key = 0; key < kColorValueCount; ++key) {
        if (deal.pool[key] < engine::CountOf(planting.freeCells)) {
            planting.keys.reset(key);
        }
    }
    return planting.freeCells.empty() || planting.keys.none() ? std::nullopt : std::optional(planting);
}

// The candidates that have the most units that can be planted; none when no unit can.
std::vector<int> ShuffleSearch::GetMaxAvaibleCellInfos(const Deal& deal, const std::vector<int>& candidates) const {
    std::vector<int> best;
    std::ptrdiff_t bestCount = 1;
    for (const int base : candidates) {
        const auto count = std::ranges::count_if(m_cells[base].matchUnitFormInfos, [&](const MatchUnitFormInfo& unit) {
            return FindPlanting(deal, base, unit).has_value();
        });
        if (count > bestCount) {
            best.clear();
            bestCount = count;
        }
        if (count == bestCount) {
            best.push_back(base);
        }
    }
    return best;
}

bool ShuffleSearch::TryPlant(Deal& deal, const Planting& planting, ElementColor color) const {
    for (const int index : planting.freeCells) {
        // Two cells of the unit can make a match with pieces that stay, where neither would alone.
        UpdateBanElements(deal, index);
        if (!deal.infos[index].availyableKey[ToInt(color)]) {
            return false;
        }
        Place(deal, index, color);
    }
    return UpdateListBanElements(deal);
}

bool ShuffleSearch::ChooseAvailbeFormUnit(const Deal& deal, const std::vector<int>& candidates, int planted,
                                          int maxUnits) {
    const std::vector<int> best = planted < maxUnits ? GetMaxAvaibleCellInfos(deal, candidates) : std::vector<int>();
    if (best.empty()) {
        m_fillChoicesLeft = m_choicesPerFill;
        return planted > 0 && UnmatchCellsIntoGrid(deal);
    }
    for (const int base : best) {
        std::vector<int> others = candidates;
        engine::RemoveFirst(others, base);
        for (const MatchUnitFormInfo& unit : m_cells[base].matchUnitFormInfos) {
            const std::optional<Planting> planting = FindPlanting(deal, base, unit);
            for (const ElementColor color : OrderKeyList(deal, planting ? planting->keys : Colors())) {
                if (--m_choicesLeft < 0) {
                    m_cutShort = true;
                    return false;
                }
                if (OutOfTime()) {
                    return false;
                }
                Deal next = deal;
                if (TryPlant(next, *planting, color) && ChooseAvailbeFormUnit(next, others, planted + 1, maxUnits)) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool ShuffleSearch::UnmatchCellsIntoGrid(const Deal& deal) {
    if (deal.checkCells.empty()) {
        m_result = deal;
        return true;
    }
    // The cell with the most colours goes first, and of those the last. Where that has run into the ground, every
    // other pass tries the cell with the fewest first, which on a crowded board finds the dead ends soonest.
    const auto freedom = [&](int index) { return deal.infos[index].availyableKey.count(); };
    const int index = m_fewestFirst
                          ? MostConstrained(deal)
                          : *std::ranges::max_element(deal.checkCells.rbegin(), deal.checkCells.rend(), {}, freedom);
    for (const ElementColor color : m_fewestFirst ? TightestFirst(deal, deal.infos[index].availyableKey)
                                                  : OrderKeyList(deal, deal.infos[index].availyableKey)) {
        if (--m_fillChoicesLeft < 0 || --m_choicesLeft < 0) {
            m_cutShort = true;
            return false;
        }
        if (OutOfTime()) {
            return false;
        }
        Deal next = deal;
        Place(next, index, color);
        if (UpdateListBanElements(next) && UnmatchCellsIntoGrid(next)) {
            return true;
        }
    }
    return false;
}

void ShuffleSearch::Apply(const Deal& deal) const {
    std::array<std::deque<Shared<ElementModel>>, kColorValueCount> pieces;
    std::vector<int> dealt = m_shuffled;
    std::erase_if(dealt, [this](int index) { return m_start.infos[index].isFixed; });
    for (const int index : dealt) {
        pieces[ToInt(m_start.infos[index].color)].push_back(m_cells[index].cell->Element);
    }
    for (const int index : dealt) {
        auto& ofColor = pieces[ToInt(deal.infos[index].color)];
        Engine::ReplaceCellElement(m_cells[index].cell, ofColor.front());
        ofColor.pop_front();
    }
}

} // namespace match3
