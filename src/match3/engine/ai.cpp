/*
 * Decides what the generators may produce, and rates what eliminating a set of cells would
 * achieve. SetLevelGenerate stores the limits and the level, and the spawn checks compare them
 * with the pieces that ElementsOnBoard finds. RecodeCreate feeds back the round of the latest
 * music note, which CanGenerateType uses to refuse a second one in that round. The rating
 * functions are static, keep no state here and return the first result in a fixed order of
 * preference.
 */
#include "match3/engine/ai.h"

#include "match3/engine/engine.h"
#include "match3/level/level_generate_weight_model.h"
#include "match3/level/level_model.h"

namespace match3 {
namespace {

// Goals and notes number the kinds from 1, the weight list from 0.
constexpr int kMusicNoteKinds = 3;
// Doubles as a marker: CanGenerateMusic looks for this value to learn whether a kind is still
// needed.
constexpr int kNeededNoteWeight = 1000;

} // namespace

void AI::SetLevelGenerate(Shared<LevelGenerateWeightModel> limits, Ref<LevelModel> level) {
    m_limits = std::move(limits);
    m_level = std::move(level);
    // Otherwise a round number kept from the last level could block a note in this one.
    m_lastMusicNoteRound.reset();
}

bool AI::CanGenerateType(ElementType type) const {
    if (!m_limits) {
        return true;
    }
    const auto limit = std::ranges::find(m_limits->genTypeConfs, type, &GenerateTypeConfig::type);
    // A type without an entry gets 0, which counts as no limit in the final test.
    int cap = limit == m_limits->genTypeConfs.end() ? 0 : limit->maxIn;
    if (type == ElementType::MusicNote) {
        int need = 0;
        for (const Shared<TargetModel>& goal : m_level->targets) {
            need += goal->IsFor(type) ? goal->NumReq - goal->NumElim : 0;
        }
        if (need < 1 || m_lastMusicNoteRound == Engine::Instance()->Round.step) {
            return false;
        }
        // With a maxIn of 3 and 2 notes still needed the cap is 2, so two notes on the board stop
        // a third.
        cap = std::min(cap, need);
    }
    return cap <= 0 || engine::CountOf(ElementsOnBoard(type)) < cap;
}

bool AI::CanGenerateMusic(std::vector<int>& colors) const {
    // A short list grows to three entries; a longer one keeps its length, with zeros past the
    // third. This happens even when the answer is false for lack of limits.
    colors.resize(std::max(engine::CountOf(colors), kMusicNoteKinds));
    std::fill(colors.begin() + kMusicNoteKinds, colors.end(), 0);
    if (!m_limits) {
        return false;
    }

    // Goals give a note's kind as a colour, and notes as a sub-type.
    std::map<int, int> needByKind;
    for (const Shared<TargetModel>& goal : m_level->targets) {
        if (goal->IsFor(ElementType::MusicNote)) {
            needByKind[ToInt(goal->Color())] = goal->NumReq - goal->NumElim;
        }
    }
    for (const Shared<ElementModel>& note : ElementsOnBoard(ElementType::MusicNote)) {
        // A kind without a goal starts at 0 here and goes negative, so it gets no weight.
        --needByKind[note->SubType];
    }
    for (int i = 0; i < kMusicNoteKinds; ++i) {
        // If kind 2 needs 3 notes and one is on the board, 2 remain and colors[1] becomes 1000.
        colors[i] = needByKind[i + 1] > 0 ? kNeededNoteWeight : 0;
    }
    return engine::Contains(colors, kNeededNoteWeight);
}

void AI::RecodeCreate(ElementType type, int round) {
    if (type == ElementType::MusicNote) {
        m_lastMusicNoteRound = round;
    }
}

std::vector<int> AI::GetDefaultColorWeights() const {
    // The leading 0 shifts the configured weights to start at index 1: {5, 7} becomes {0, 5, 7}.
    // Call this only after limits have been set.
    std::vector<int> weights{0};
    engine::AddRange(weights, m_limits->levelColorWeight);
    return weights;
}

EliminateResult AI::EstimateEliminateResult(const std::vector<Ref<CellModel>>& cells, const LevelModel& level) {
    if (level.grids.empty()) {
        return EliminateResult::None;
    }
    if (const EliminateResult result = GetJamSpreadResult(cells); result != EliminateResult::None) {
        return result;
    }
    std::vector<Ref<CellModel>> affected = cells;
    for (const Ref<CellModel>& cell : cells) {
        for (const Vector2& side : Engine::SIDE_DIRECTIONS) {
            const Ref<CellModel> neighbour = level.grids.front()->GetCellByDirection(cell->row, cell->col, side);
            if (neighbour && neighbour->Eliminateable()) {
                // Neighbours go behind the given cells, without repeats, so an index of
                // cells.size() or more marks a side cell. With three cells, index 3 is the first
                // neighbour.
                engine::AddUnique(affected, neighbour);
            }
        }
    }
    for (size_t i = 0; i < affected.size(); ++i) {
        const EliminateResult result = GetEliminateResult(*affected[i], level, i >= cells.size());
        if (result != EliminateResult::None) {
            return result;
        }
    }
    return EliminateResult::None;
}

EliminateResult AI::GetJamSpreadResult(const std::vector<Ref<CellModel>>& cells) {
    const auto jammed =
        std::ranges::count_if(cells, [](const Ref<CellModel>& cell) { return cell->HasAddition() && cell->HasJam; });
    // Jam needs both a source and a clean cell: two jammed cells of three give JamSpread, three of
    // three give None.
    return jammed > 0 && jammed < std::ssize(cells) ? EliminateResult::JamSpread : EliminateResult::None;
}

EliminateResult AI::GetEliminateResult(const CellModel& cell, const LevelModel& level, bool side) {
    if (cell.HasAddition() && !cell.Addition()->IsDead() && cell.HasCollection()) {
        return EliminateResult::CollectionCollect;
    }
    if (cell.HasObstacle()) {
        return EliminateResult::ObstacleBreak;
    }
    if (cell.HasElement(ElementType::CottonCandy)) {
        return EliminateResult::CottonCandyCollect;
    }
    if (cell.HasElement(ElementType::FlyMob)) {
        return EliminateResult::FlyMobCollect;
    }
    const auto asksForPiece = [&](const Shared<TargetModel>& goal) {
        return goal->IsFor(cell.Element->Type) && goal->Color() == cell.Element->Color();
    };
    // A side cell counts for what it holds, but not as a goal piece. HasElement comes before the
    // search because asksForPiece reads cell.Element.
    const bool isGoal = !side && cell.HasElement() && std::ranges::any_of(level.targets, asksForPiece);
    return isGoal ? EliminateResult::TargetElementCollect : EliminateResult::None;
}

// Searches depth first and stops at the first way out. Passing the same map to further calls
// reuses the answers already found.
bool AI::GetEligibleCellsFromMusicNoteCellToExit(const Ref<CellModel>& cell,
                                                 std::unordered_map<Ref<CellModel>, bool>& leadsToExit) {
    // Entered before the search goes on, so that a loop of cells ends.
    if (const auto [known, isNew] = leadsToExit.emplace(cell, cell->isExit); !isNew || cell->isExit) {
        return known->second;
    }
    for (const Ref<CellModel>& next : Engine::Instance()->GetNextCellsForMusicNote(cell)) {
        if (GetEligibleCellsFromMusicNoteCellToExit(next, leadsToExit)) {
            // Replaces the provisional false entered above. The cell is looked up afresh, as the
            // recursion may have added entries.
            return leadsToExit[cell] = true;
        }
    }
    return false;
}

std::vector<Shared<ElementModel>> AI::ElementsOnBoard(ElementType type) const {
    const GridModel& grid = *m_level->CurrentGrid;
    // Pieces outside the active cells count too, so they also use up the spawn caps.
    std::vector<Shared<ElementModel>> elements = Engine::GetUnActiveCells(grid, type);
    for (const Ref<CellModel>& cell : grid.ActiveCells()) {
        if (cell->HasElement(type)) {
            elements.push_back(cell->Element);
        }
    }
    return elements;
}

} // namespace match3
