/*
 * Puts jam on cells, both for single calls and for the jars that throw it. TriggerJamJars goes
 * through the ready jars, GetJamJarTargets draws cells for each, and SprawlJam marks a cell,
 * counts it for the goal and queues SprawlJamCmd to show it. The mark is set before the command
 * runs, so a cell whose jam is not yet in sight already counts as jammed.
 */
#include "core/extensions/data_util.h"
#include "fx/actions/kk_random.h"
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/level/level_model.h"
#include "match3/mechanics/timed_cmd.h"
#include "match3/model/config/game_config.h"
#include "match3/model/grid/grid_model.h"
#include "match3/view/asset_utility.h"
#include "match3/view/board/fixture_views.h"
#include "match3/view/effect_controller.h"
#include "match3/view/element.h"
#include "match3/view/grid.h"

namespace match3 {
namespace {

// Shows the jam that a cell has received.
class SprawlJamCmd : public TimedCmd {
public:
    SprawlJamCmd(Ref<CellModel> cell, float delay) : TimedCmd(delay), m_cell(std::move(cell)) {}

    std::string ToString() const override { return "SprawlJamCmd"; }
    bool BlocksSwaps() const override { return true; }

    void Done() override {
        const Ref<JamView> view = AssetUtility::CreateJamView(m_cell, true);
        Running::Board().AddJamView(m_cell, view);
        // These two leave the rug in sight.
        if (m_cell->HasDyeRug()) {
            view->UpdateSkin(engine::Random::Value() > 0.5f ? "Jam_2" : "Jam_3");
        }
        view->ShowAnim("jam_appear");
        Running::Effects().ShowJamSpreadEffect(m_cell->row, m_cell->col);
        TimedCmd::Done();
    }

private:
    Ref<CellModel> m_cell;
};

} // namespace

bool Engine::SprawlJam(const Cell& cell, float delay) {
    // The flag is set and tested in one step, so a cell that already has jam is neither counted
    // nor shown a second time.
    if (std::exchange(cell->HasJam, true)) {
        return false;
    }
    // A negative index means that no goal took the jam, and it must not reach at().
    if (const int goal = m_level->TryAddElimItemToTargets(ItemType::Jam, 0, ElementColor::None); goal >= 0) {
        m_level->targets.at(goal)->ShowWithoutFlight();
    }
    Commander_.Run<SprawlJamCmd>(cell, delay);
    return true;
}

Engine::Cells Engine::GetWaitingTriggerCells(ElementType elementType) const {
    Cells cells = Grid->ActiveCells();
    std::erase_if(
        cells, [&](const Cell& cell) { return !cell->HasElement(elementType) || !cell->Element->IsReadyToTrigger(); });
    return cells;
}

bool Engine::TriggerJamJars() {
    bool hasThrown = false;
    for (const Cell& jar : GetWaitingTriggerCells(ElementType::JamJar)) {
        // A jar without a view throws nothing, but its countdown is still reset below.
        if (const Ref<Element> view = Running::ViewOf(jar->Element)) {
            view->ShowTriggerAnim();
            for (const Cell& target : GetJamJarTargets(jar)) {
                SprawlJam(target, 0);
                hasThrown = true;
            }
        }
        jar->Element->ResetTriggerCD();
    }
    return hasThrown;
}

// Covered cells only make up for too few free ones.
Engine::Cells Engine::GetJamJarTargets(const Cell& jamJar) const {
    constexpr int kReach = 8;
    Cells free;
    Cells covered;
    // With a reach of 8 this is a square of 17 by 17 cells with the jar in the middle. For a jar
    // at row 2 it begins at row -6.
    const GridRange area{jamJar->row - kReach, jamJar->col - kReach, 2 * kReach + 1, 2 * kReach + 1};
    for (const Cell& cell : Grid->CellsIn(area)) {
        if (cell != jamJar && cell->CanJam()) {
            (cell->HasObstacle() ? covered : free).push_back(cell);
        }
    }
    const int wanted = GameConfig::GetSpawnNumber(ElementType::JamJar);
    // Each covered cell drawn leaves its list, so none is drawn twice. With 3 wanted, 1 free and 5
    // covered, two covered cells are added.
    while (engine::CountOf(free) < wanted && !covered.empty()) {
        const int drawn = KKRandom::Next() % engine::CountOf(covered);
        free.push_back(covered[drawn]);
        engine::RemoveAt(covered, drawn);
    }
    DataUtil::ShuffleList(free, 0, kNoLimit);
    // After the shuffle the last cells are as random as any. The smaller of the two numbers keeps
    // the start inside the list when there are too few candidates, and then all of them are
    // returned.
    return {free.end() - std::min(wanted, engine::CountOf(free)), free.end()};
}

} // namespace match3
