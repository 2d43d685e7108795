// Extra moves and the boosters that come with them, and what the goals tell others.

#include "core/extensions/custom_extension.h"
#include "core/globals/garden_utils.h"
#include "data/definitions/category_id.h"
#include "events/weekend/activity_system_weekend.h"
#include "match3/engine/core/add_moves_data.h"
#include "match3/engine/engine.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/level/system_award_item.h"
#include "match3/model/generate/item_generator_manager.h"
#include "progress/goals/task_lists.h"

namespace match3 {
namespace {

using Cell = LevelController::Cell;

// Seconds that one replacement takes.
constexpr float kReplaceTime = 0.5f;
// Each further piece starts this much later: the first at once, the third after 0.2 seconds.
constexpr float kReplaceInterval = 0.1f;

// The award's subtype is a variant. If it holds another kind, get_if gives null and the award is
// treated as None, which yields no bombs.
std::vector<BombType> BombsOf(const SystemAwardItem& award) {
    const StartPropType* prop = std::get_if<StartPropType>(&award.subType);
    switch (award.type == SysteItemType::StartProp && prop ? *prop : StartPropType::None) {
    case StartPropType::Stripe: return {BombType::Horizontal, BombType::Vertical};
    case StartPropType::Square: return {BombType::Cross};
    case StartPropType::ColorBomb: return {BombType::Color};
    default: return {};
    }
}

bool HoldsBareJelly(const Cell& cell) {
    return !cell->HasObstacle() && cell->HasElement(ElementType::Jelly);
}

// Reads the colour of the element without a test, so callers check HoldsBareJelly first.
bool IsJellyWanted(const Cell& cell, const LevelModel& level) {
    return level.CheckThenGetRemainNumOfTarget(ItemType::Element, ToInt(ElementType::Jelly), cell->Element->Color()) >
           0;
}

// Whether something is left to do on the cell in a level of that mode.
bool IsUnfinished(const CellModel& cell, LevelModeType mode) {
    // In a mode not listed here no cell is ever unfinished; TargetCompeleteInRange asks just about
    // the four that are.
    switch (mode) {
    case LevelModeType::ExitMusicNote: return cell.HasElement(ElementType::MusicNote);
    case LevelModeType::FindEnvelope:
        return cell.HasCollection() && !cell.CollectionModel_->isCollected && cell.HasAddition();
    case LevelModeType::SprawlJam: return !cell.HasJam;
    case LevelModeType::FindTreasure: return cell.HasElement(ElementType::Waffle) && cell.Element->SubType == 1;
    default: return false;
    }
}

} // namespace

// More moves lift a failure for want of moves and no other. One caused by the clock stays until
// AddClockCountUp succeeds.
void LevelController::AddMoves(int moves) {
    Level->SetMoves(Level->Moves() + moves);
    if (m_levelFailed == LevelFailReason::OutOfMoves)
        m_levelFailed = LevelFailReason::None;
}

void LevelController::AddBoughtMoves(int moves) {
    ++levelLog.addFiveStep;
    AddMoves(moves);
}

void LevelController::AddClockCountUp(int moves) {
    // The engine call stands on the left so that it runs whatever the failure is; the failure is
    // lifted just when the call reports success.
    if (m_engine->TryTriggerClockCountUp(moves) && m_levelFailed == LevelFailReason::ClockTimeUp)
        m_levelFailed = LevelFailReason::None;
}

void LevelController::FlyBoostersOntoBoard(std::vector<std::pair<PropsType, Vector3>> boosters,
                                           std::function<void()> finishCB) {
    m_engine->ReplaceItemsWithTween(std::move(boosters), {}, 0, std::move(finishCB));
}

void LevelController::OnConfirmAddFive(const AddMovesData& addMovesData) {
    ++levelLog.addFiveStep;
    AddMoves(addMovesData.AddMove);
    // Clears a failure of any kind, where AddMoves would leave one caused by the clock.
    m_levelFailed = LevelFailReason::None;
    trackAddFiveDetail = true;
}

void LevelController::OnAddFiveLevelHide(const AddMovesData* addData) {
    // Null data ends the level, and it is tested first so that the game-over check is then
    // skipped.
    if (!addData || MeetGameOverCondition()) {
        LevelEndWithFailure();
        if (m_levelFailed == LevelFailReason::ClockTimeUp)
            PlayClockTimeOverAnim();
        return;
    }
    PlayStep = LevelPlayStep::Playing;
    m_engine->TryTriggerClockCountUp(addData->AddMove);
    // The awards go into the buffer first and onto the board in the next step.
    GiveAddFiveAwards(addData->AddBoosters);
    AddElementFromBufferToBoard();
    // Asked last, since placing pieces unsettles the engine and the guides should not start over a
    // board in motion.
    if (m_engine->IsStable())
        StartGuideActions();
}

void LevelController::GiveAddFiveAwards(const std::vector<Shared<SystemAwardItem>>& boosters) {
    for (const Shared<SystemAwardItem>& award : boosters) {
        // Every unit yields the full set of bombs: a Stripe award with num 2 puts four in the
        // buffer, two horizontal and two vertical.
        for (int unit = 0; unit < award->num; ++unit) {
            for (const BombType bomb : BombsOf(*award))
                AddElementToBuffer(ElementModel::CreateBomb(bomb, ElementColor::None));
        }
    }
}

// True means at least one piece was placed, not that the buffer is empty. With three pieces and
// two cells, one piece stays buffered for a later call.
bool LevelController::AddElementFromBufferToBoard() {
    const Cells cells = m_elementBuffer.empty() ? Cells() : GetCellsPropReplace();
    if (cells.empty())
        return false;
    for (size_t index = 0; index < cells.size() && !m_elementBuffer.empty(); ++index) {
        // Taken from the back of the buffer, so what was added last is placed first.
        m_engine->ReplaceElementWithEffect(cells[index]->Element, m_elementBuffer.back(), kReplaceTime,
                                           static_cast<float>(index) * kReplaceInterval);
        m_elementBuffer.pop_back();
    }
    // Wakes the engine to deal with the new pieces.
    m_engine->Unsettle();
    return true;
}

// Jelly that no goal needs comes first in the list, and jelly a goal still wants comes after it.
// Given two of the first and three of the second, three boosters use both spare cells and one
// wanted cell.
auto LevelController::GetCellsPropReplace() const -> Cells {
    const GridModel& grid = *Level->CurrentGrid;
    Cells cells =
        Engine::GetActiveCells(grid, [&](const Cell& cell) { return VerifyPropReplaceExceptTargets(cell); }, true);
    const Cells wanted =
        Engine::GetActiveCells(grid, [&](const Cell& cell) { return VerifyPropReplaceTargets(cell); }, true);
    cells.insert(cells.end(), wanted.begin(), wanted.end());
    return cells;
}

bool LevelController::VerifyPropReplaceExceptTargets(const Cell& cell) const {
    return HoldsBareJelly(cell) && !IsJellyWanted(cell, *Level);
}

// Wanted jelly may be given up just if its colour is listed in countUnlimitedJelly. Without a
// generator manager none of it may.
bool LevelController::VerifyPropReplaceTargets(const Cell& cell) const {
    const Shared<ItemGeneratorManager>& refill = Level->ItemGeneratorManager_;
    return HoldsBareJelly(cell) && IsJellyWanted(cell, *Level) && refill &&
           refill->countUnlimitedJelly.contains(cell->Element->Color());
}

// Gives an empty list before the level or its grid exists. Pieces that are dying, locked or being
// swapped are left out, as something else is already acting on them.
auto LevelController::GetAvailableJammingTimeCells() const -> Cells {
    Cells cells = Level && Level->CurrentGrid ? Level->CurrentGrid->ActiveCells() : Cells();
    std::erase_if(cells, [](const Cell& cell) {
        return !HoldsBareJelly(cell) || cell->Element->IsDead() || cell->IsCellLockedPlayerSwapThisFrame() ||
               cell->IsSwapingCell();
    });
    // Shuffled so that a caller who takes the first few gets a random choice.
    CustomExtension::RandomShuffle(cells);
    return cells;
}

void LevelController::CheckGoals(ElementColor elementColor, int count) const {
    if (count <= 0 || PlayStep != LevelPlayStep::Playing)
        return;
    // An empty name means the colour has no counterpart among the tasks, so nothing is reported to
    // them.
    if (const std::string fruit = GardenUtils::ElementColor2ObjectTarget(elementColor); !fruit.empty()) {
        ReportToTaskLists(GameActionTypeID::PuzzleFruitCollect, count, CategoryID::NONE, fruit);
    }
    // Red pieces are counted here as well, on top of any task report above.
    if (elementColor == ElementColor::Red)
        ActivitySystem_Weekend::Instance().AddTomatoTaskAction(count);
}

bool LevelController::TargetCompeleteCurrentScreen() const {
    return TargetCompeleteInRange(Level->CurrentGrid->activeRange);
}

// Every one of the four modes that the level has must be finished within the range. If it has none
// of them the answer is false, so true means that at least one such goal was there and is met. For
// instance, one cell without jam in a SprawlJam level is enough for false. A range without cells
// leaves nothing unfinished and passes.
bool LevelController::TargetCompeleteInRange(const GridRange& range) const {
    const Cells cells = Level->CurrentGrid->CellsIn(range);
    bool isPlayedByScreen = false;
    for (const LevelModeType mode : {LevelModeType::ExitMusicNote, LevelModeType::FindEnvelope,
                                     LevelModeType::SprawlJam, LevelModeType::FindTreasure}) {
        if (!Mode.HasType(mode))
            continue;
        if (std::ranges::any_of(cells, [mode](const Cell& cell) { return IsUnfinished(*cell, mode); }))
            return false;
        isPlayedByScreen = true;
    }
    return isPlayedByScreen;
}

} // namespace match3
