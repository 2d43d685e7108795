/*
 * Ranks cells as targets: a finder's Rate gives its Priority, at times shifted by a small bonus or
 * penalty, or -1 for a cell it doesn't want. Most of the rules read just the cell, the goals left
 * in the level and the current grid. The finders for carpet rolls, popcorn buckets and music notes
 * also rely on facts about the whole board, which Setup gathers, so it has to run before their
 * cells are rated and again once the board has changed.
 */
#include "match3/engine/elimination/target_finders.h"

#include "match3/engine/engine.h"
#include "match3/level/level_model.h"
#include "match3/mechanics/firework.h"

namespace match3 {
namespace {

// Caps the dynamic bonus: 7 items left add 7, while 250 left add 99.
constexpr int kMaxRemainingBonus = 99;
constexpr int kCarpetLaidPenalty = 10;
constexpr int kMusicNoteSearchSteps = 10000;

template <class Type, class Layer>
bool LayerFits(const std::set<Type>& types, const Shared<Layer>& layer) {
    // A missing layer counts as Type::None, so a set that lacks None turns down cells without that
    // layer, and one that holds None accepts them.
    return types.empty() || types.contains(layer ? layer->Type : Type::None);
}

bool Covers(const CellModel& cell, CollectionType type) {
    return cell.HasCollection() && cell.CollectionModel_->Type == type;
}

} // namespace

// Needs a level. CertainItemsFinder has a null one, so its Rate must not call this.
const GridModel& CellFinder::Board() const {
    return *m_level->CurrentGrid;
}

int DefaultTargetFinder::Rate(const CellModel& cell) const {
    const bool hasPretzel = cell.HasObstacle() && cell.Obstacle->Type == ObstacleType::Pretzel;
    return PriorityIf(hasPretzel ||
                      (cell.HasElement() && !cell.Element->IsJelly() && !cell.HasElement(ElementType::FireWork)));
}

int CertainItemsFinder::Rate(const CellModel& cell) const {
    return PriorityIf(LayerFits(m_items.obTypes, cell.Obstacle) && LayerFits(m_items.elemTypes, cell.Element) &&
                      LayerFits(m_items.adiTypes, cell.Addition()) &&
                      LayerFits(m_items.collecTypes, cell.CollectionModel_));
}

int CollectFinder::Rate(const CellModel& cell) const {
    const int remaining = RemainingFor(cell);
    return PriorityIf(remaining > 0, m_dynamicPriority ? std::min(remaining, kMaxRemainingBonus) : 0);
}

int CollectElementFinder::RemainingFor(const CellModel& cell) const {
    // An obstacle hides the element below it, which then doesn't count as a target.
    if (cell.HasObstacle() || !cell.HasElement()) {
        return 0;
    }
    const auto remainingAs = [&](ElementType type) {
        return m_level->CheckThenGetRemainNumOfTarget(ItemType::Element, ToInt(type), cell.Element->Color());
    };
    const int remaining = remainingAs(cell.Element->Type);
    // A marked jelly is first looked up under its own type. If that goal has 0 left and the one
    // for plain jellies has 5, the result is 5.
    return remaining < 1 && cell.Element->isMarkedJelly() ? remainingAs(ElementType::Jelly) : remaining;
}

int CollectObstacleFinder::RemainingFor(const CellModel& cell) const {
    if (!cell.HasObstacle()) {
        return 0;
    }
    return m_level->CheckThenGetRemainNumOfTarget(ItemType::Obstacle, ToInt(cell.Obstacle->Type), ElementColor::None);
}

int CollectAdditionFinder::RemainingFor(const CellModel& cell) const {
    if (cell.HasObstacle() || !cell.HasAddition()) {
        return 0;
    }
    return m_level->CheckThenGetRemainNumOfTarget(ItemType::Addition, ToInt(cell.Addition()->Type), ElementColor::None);
}

int SprawlJamFinder::GetCellPriority(const Ref<CellModel>& cell, const Ref<CellModel>& fishCell) {
    // With no fish cell there is no jam to spread, and the result is -1.
    return fishCell && fishCell->HasJam && !cell->HasJam ? Priority : -1;
}

int EnvelopeFinder::Rate(const CellModel& cell) const {
    // The cell and its piece must both yield to a bomb, so ice with no piece in the cell is passed
    // over.
    const bool canBeHit = cell.IsElimByBomb() && cell.HasElement() && cell.Element->IsElimByBomb();
    return PriorityIf(canBeHit && cell.HasAddition() && cell.Addition()->IsIceLayer() &&
                      Covers(cell, CollectionType::ToyUnicorn));
}

int BearFinder::Rate(const CellModel& cell) const {
    if (!cell.HasElement(ElementType::AntiqueBox) || !Covers(cell, CollectionType::Antique)) {
        return kNoTarget;
    }
    // A box on its last hit point ranks one above the others.
    return cell.Element->Hp() == 1 ? Priority : Priority - 1;
}

int DoorKeyFinder::Rate(const CellModel& cell) const {
    return PriorityIf(cell.HasElement(ElementType::Key) && !Board().doorsSorted.empty());
}

int CuckooClockFinder::Rate(const CellModel& cell) const {
    if (cell.HasObstacle() || !cell.HasElement(ElementType::CuckooClock)) {
        return kNoTarget;
    }
    const int hp = cell.Element->Hp();
    const int remaining = m_level->CheckThenGetRemainNumOfTarget(ItemType::Element, ToInt(ElementType::CuckooClock),
                                                                 cell.Element->Color());
    // Only clocks with 1 or 2 hit points are targets, and 1 earns the bonus.
    return PriorityIf(remaining > 0 && (hp == 1 || hp == 2), hp == 1 ? 1 : 0);
}

int TrainTicketFinder::Rate(const CellModel& cell) const {
    // The null check must precede IsActive, since a board may have no train.
    return PriorityIf(cell.HasElement(ElementType::TrainTicket) && Board().trainModel &&
                      Board().trainModel->IsActive());
}

int LawnmowerJellyFinder::Rate(const CellModel& cell) const {
    return PriorityIf(!cell.HasObstacle() && cell.HasElement() && cell.Element->IsJellyOrMarkedJelly() &&
                      Board().HasSpecifiedLawnmower(cell.Element->Color()));
}

void RedCarpetRollsFinder::Setup() {
    Priority = RED_CARPET_ROLLS_PRIORITY;
    m_hasCarpet = std::ranges::any_of(Board().ActiveCells(), RedCarpetModel::VerifyFilter);
}

int RedCarpetRollsFinder::Rate(const CellModel& cell) const {
    // Rolls rank at 900, or at 890 once Setup has found carpet.
    return PriorityIf(cell.HasElement(ElementType::RedCarpetRolls), m_hasCarpet ? -kCarpetLaidPenalty : 0);
}

void PopcornBucketFinder::Setup() {
    // One purple jelly, marked or not, is enough to lower every bucket by one.
    m_hasAnyPurpleElementOnBoard = std::ranges::any_of(Board().ActiveCells(), [](const Ref<CellModel>& cell) {
        return cell->HasElement() && cell->Element->IsJellyOrMarkedJelly() &&
               cell->Element->Color() == ElementColor::Purple;
    });
}

int PopcornBucketFinder::Rate(const CellModel& cell) const {
    return PriorityIf(cell.HasElement(ElementType::PopcornBucket), m_hasAnyPurpleElementOnBoard ? -1 : 0);
}

void ExitMusicNoteFinder::Setup() {
    // The map is keyed by cell address and holds the last search's answers, which would otherwise
    // be taken as known.
    m_leadsToExit.clear();
    m_firstCellUnderMusicNote = nullptr;
    m_stepsLeft = kMusicNoteSearchSteps;
    for (const Ref<CellModel>& cell :
         Engine::GetActiveCells(Board(), ElementType::MusicNote, ElementColor::None, true)) {
        // The flag is worked out per note, so once one note has set the first cell, later notes
        // leave it as it is.
        CacheEligibleCellsFromMusicNoteToExit(cell, !m_firstCellUnderMusicNote);
    }
}

int ExitMusicNoteFinder::Rate(const CellModel& cell) const {
    const auto known = m_leadsToExit.find(&cell);
    // Cells that were searched but lead nowhere are in the map as false, so being found there
    // isn't enough.
    return PriorityIf(known != m_leadsToExit.end() && known->second, m_firstCellUnderMusicNote == &cell ? 1 : 0);
}

// The search unwinds from the exit, so the mark that stays is the one nearest to the note.
bool ExitMusicNoteFinder::CacheEligibleCellsFromMusicNoteToExit(const Ref<CellModel>& cell, bool marksFirstCell) {
    // The steps are shared by all notes of one Setup, which bounds the total work. When they run
    // out, cells still open stay marked as leading nowhere.
    if (--m_stepsLeft < 0) {
        return false;
    }
    // Entered before the search goes on, so that a loop of cells ends.
    if (const auto [known, isNew] = m_leadsToExit.emplace(cell.Get(), cell->isExit); !isNew || cell->isExit) {
        // Returns true at an exit, and otherwise the earlier answer. For a cell still on the
        // current path that is false, which cuts the loop.
        return known->second;
    }
    for (const Ref<CellModel>& next : Engine::Instance()->GetNextCellsForMusicNote(cell)) {
        // The border is tested first, so a blocked neighbor isn't entered from this side and costs
        // no step.
        if (Board().IsBorderBlock(cell, next) || !CacheEligibleCellsFromMusicNoteToExit(next, marksFirstCell)) {
            continue;
        }
        // On a way from note N through A and B to an exit, B is marked before A, and A replaces
        // it. If A is no valid firework target, B stays.
        if (marksFirstCell && ElimFireWorkCmd::VerifyFireWorkTargetFilter(next)) {
            m_firstCellUnderMusicNote = next;
        }
        // Looked up afresh, because the deeper calls may have grown the map and made the earlier
        // iterator invalid. The first way that reaches an exit ends the search, so other branches
        // from this cell go unexplored.
        return m_leadsToExit[cell.Get()] = true;
    }
    return false;
}

} // namespace match3
