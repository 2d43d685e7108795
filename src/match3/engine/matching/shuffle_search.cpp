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

ShuffleSearch::ShuffleSearch(const GridModel& grid, Clock::duration budget)
    : m_grid(grid), m_range(grid.activeRange), m_budget(budget) {
    Collect();
    for (MatchCellInfo& info : m_cells) {
        if (info.cell) {
            FindFormUnits(info);
        }
    }
    PinForcedCells(m_start);
    for (int i = 0; i < engine::CountOf(m_cells); ++i) {
        if (!m_cells[i].matchUnitFormInfos.empty()) {
            m_candidates.push_back(i);
        }
    }
}

std::vector<Ref<CellModel>> ShuffleSearch::Run() {
    while (!Advance(Clock::duration::max())) {
    }
    return Dealt();
}

std::vector<Ref<CellModel>> ShuffleSearch::Dealt() const {
    std::vector<Ref<CellModel>> cells;
    if (m_dealt) {
        for (const int index : m_shuffled) {
            cells.push_back(m_cells[index].cell);
        }
    }
    return cells;
}

bool ShuffleSearch::Advance(Clock::duration slice) {
    m_sliceBegan = Clock::now();
    m_slice = slice;
    m_sliceChoices = 0;
    while (!m_done && !SliceIsOver()) {
        if (m_steps.empty()) {
            BeginAttempt();
        } else {
            TakeChoice();
        }
    }
    if (!timeByChoices) {
        m_spent += Clock::now() - m_sliceBegan;
    }
    return m_done;
}

// The next attempt, of this pass or of the next.
void ShuffleSearch::BeginAttempt() {
    if (m_outOfTime) {
        Finish(false);
        return;
    }
    if (m_maxUnits <= 1) {
        // Every way was tried to its end: there is no deal.
        if (m_pass >= 0 && !m_cutShort) {
            Finish(false);
            return;
        }
        if (++m_pass == 40) {
            Finish(false);
            return;
        }
        // The first pass is bounded by its allowances alone, so that what it finds does not hang on the machine.
        m_timed = m_pass > 0;
        m_fewestFirst = m_pass % 2 == 1;
        m_chance = engine::Random(static_cast<uint64_t>(m_pass));
        m_choicesPerFill = kFirstChoicesPerFill << m_pass;
        m_cutShort = false;
        // A tight board may have no room for as many units as it has places for; the passes that fill the most
        // constrained cell first plant a single one.
        m_maxUnits = m_fewestFirst ? 1 : MAX_SHUFFLE_MATCH_CHECK;
    } else {
        --m_maxUnits;
    }
    m_choicesLeft = kFirstChoicesPerAttempt << m_pass;
    if (ChooseAvailbeFormUnit(m_start, m_candidates, 0) == Outcome::Dealt) {
        Finish(true);
    }
}

void ShuffleSearch::Finish(bool dealt) {
    if (dealt) {
        Apply(m_steps.back().deal);
    }
    m_steps.clear();
    m_dealt = dealt;
    m_done = true;
}

bool ShuffleSearch::OutOfTime() {
    if (m_outOfTime || !m_timed) {
        return m_outOfTime;
    }
    m_outOfTime = timeByChoices ? ++m_timedChoices * kTimePerChoice > m_budget
                                : m_spent + (Clock::now() - m_sliceBegan) > m_budget;
    return m_outOfTime;
}

// Each choice counts towards the slice; the clock is read only every so often, since a choice takes microseconds.
bool ShuffleSearch::SliceIsOver() {
    const int64_t choices = m_sliceChoices++;
    if (timeByChoices) {
        return choices > 0 && choices * kTimePerChoice >= m_slice;
    }
    return choices % 8 == 7 && Clock::now() - m_sliceBegan >= m_slice;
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

// Plants another unit on the deal, when there is room and a unit fits, or else fills the rest of the board.
ShuffleSearch::Outcome ShuffleSearch::ChooseAvailbeFormUnit(Deal deal, std::vector<int> candidates, int planted) {
    std::vector<int> best = planted < m_maxUnits ? GetMaxAvaibleCellInfos(deal, candidates) : std::vector<int>();
    if (best.empty()) {
        m_fillChoicesLeft = m_choicesPerFill;
        return planted > 0 ? UnmatchCellsIntoGrid(std::move(deal)) : Outcome::Failed;
    }
    m_steps.push_back(
        {.deal = std::move(deal), .planted = planted, .candidates = std::move(candidates), .best = std::move(best)});
    return Outcome::Going;
}

// Goes on to the next colour of a unit that can be planted, the next unit, or the next best candidate. False when
// there is none left.
bool ShuffleSearch::NextPlanting(ChoicePoint& step) const {
    while (step.colorAt == step.colors.size()) {
        if (step.bestAt == step.best.size()) {
            return false;
        }
        const int base = step.best[step.bestAt];
        const std::vector<MatchUnitFormInfo>& units = m_cells[base].matchUnitFormInfos;
        if (step.unitAt == units.size()) {
            // A base that has been tried goes to the back, behind those that the next one is tried with.
            engine::RemoveFirst(step.candidates, base);
            step.candidates.push_back(base);
            ++step.bestAt;
            step.unitAt = 0;
            continue;
        }
        if (step.unitAt == 0) {
            step.others = step.candidates;
            engine::RemoveFirst(step.others, base);
        }
        step.planting = FindPlanting(step.deal, base, units[step.unitAt++]);
        step.colors = OrderKeyList(step.deal, step.planting ? step.planting->keys : Colors());
        step.colorAt = 0;
    }
    return true;
}

// Tries the next way on from the latest choice, or goes back from it when it has none.
void ShuffleSearch::TakeChoice() {
    ChoicePoint& step = m_steps.back();
    const bool hasNext = step.isFilling ? step.colorAt < step.colors.size() : NextPlanting(step);
    if (!hasNext) {
        m_steps.pop_back();
        return;
    }
    const ElementColor color = step.colors[step.colorAt++];
    if (step.isFilling ? --m_fillChoicesLeft < 0 || --m_choicesLeft < 0 : --m_choicesLeft < 0) {
        m_cutShort = true;
        // A fill out of choices gives its board up, and the units go on to their next choice; an attempt out of
        // choices ends.
        if (m_choicesLeft >= 0) {
            while (m_steps.back().isFilling) {
                m_steps.pop_back();
            }
        } else {
            m_steps.clear();
        }
        return;
    }
    if (OutOfTime()) {
        m_steps.clear();
        return;
    }
    Deal next = step.deal;
    Outcome outcome = Outcome::Failed;
    if (step.isFilling) {
        Place(next, step.cell, color);
        if (UpdateListBanElements(next)) {
            outcome = UnmatchCellsIntoGrid(std::move(next));
        }
    } else if (TryPlant(next, *step.planting, color)) {
        // The arguments are taken before the next step is added, which may move this one.
        outcome = ChooseAvailbeFormUnit(std::move(next), step.others, step.planted + 1);
    }
    if (outcome == Outcome::Dealt) {
        Finish(true);
    }
}

// Fills one more cell, or has the deal when none is left.
ShuffleSearch::Outcome ShuffleSearch::UnmatchCellsIntoGrid(Deal deal) {
    if (deal.checkCells.empty()) {
        m_steps.push_back({.isFilling = true, .deal = std::move(deal)});
        return Outcome::Dealt;
    }
    // The cell with the most colours goes first, and of those the last. Where that has run into the ground, every
    // other pass tries the cell with the fewest first, which on a crowded board finds the dead ends soonest.
    const auto freedom = [&](int index) { return deal.infos[index].availyableKey.count(); };
    const int index = m_fewestFirst
                          ? MostConstrained(deal)
                          : *std::ranges::max_element(deal.checkCells.rbegin(), deal.checkCells.rend(), {}, freedom);
    std::vector<ElementColor> colors = m_fewestFirst ? TightestFirst(deal, deal.infos[index].availyableKey)
                                                     : OrderKeyList(deal, deal.infos[index].availyableKey);
    m_steps.push_back({.isFilling = true, .deal = std::move(deal), .cell = index, .colors = std::move(colors)});
    return Outcome::Going;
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
