/*
 * Runs the two kinds of clock on the board: numbered ones that lose the level when they reach
 * zero, and cuckoo clocks that shut again when left open. The Engine methods at the end gather the
 * cells, set a flag on the round and hand the work to a command; their result tells whether one
 * was run. The commands change the models and animate the views, and the two counting ones walk
 * through their stages by resetting a delay in Update. A numbered clock keeps its count in the
 * model's SubType.
 */
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_robot.h"
#include "match3/model/config/game_config.h"
#include "match3/model/grid/grid_model.h"
#include "match3/model/steps.h"
#include "match3/view/element.h"
#include "match3/view/elements/alarm_clock_number.h"
#include "match3/view/grid.h"

namespace match3 {
namespace {

// The model is held next to its view, so a clock can still be asked whether it is dead after its
// piece has left the board.
struct Clock {
    Shared<ElementModel> model;
    Ref<Element> view;
    bool isOver = false; // It has run out.
};

std::vector<Clock> ClocksOn(const Engine::Cells& cells) {
    std::vector<Clock> clocks;
    for (const Ref<CellModel>& cell : cells) {
        clocks.push_back({cell->Element, Running::ViewOf(cell->Element)});
    }
    return clocks;
}

// The clocks tick. When one runs out it rings, and the level is lost.
class CountDownClockCmd : public BaseCommand {
public:
    CountDownClockCmd(const Engine::Cells& clockCells, int value) : m_clocks(ClocksOn(clockCells)), m_value(value) {}

    bool BlocksSwaps() const override { return true; }
    void Start() override;
    void Update(float deltaTime) override;
    void Done() override;

private:
    void ReduceMove();
    void PlayOverAnim() const;
    bool WillGameover() const { return std::ranges::any_of(m_clocks, &Clock::isOver); }

    std::vector<Clock> m_clocks;
    int m_value;
    int m_step = 0;
    float m_delay = 0.1f;
};

void CountDownClockCmd::Start() {
    for (const Clock& clock : m_clocks) {
        clock.view->ShowAnim("change");
    }
}

// After the first 0.1 s the numbers drop, 0.7 s later the clocks that ran out ring for 1 s, and
// then the command ends. If none ran out, the delay stays used up and the very next update ends
// it.
void CountDownClockCmd::Update(float deltaTime) {
    m_delay -= deltaTime;
    if (m_delay > 0) {
        return;
    }
    ++m_step;
    if (m_step == 1) {
        ReduceMove();
        m_delay = 0.7f;
    } else if (m_step > 2) {
        Done();
    } else if (WillGameover()) {
        PlayOverAnim();
        m_delay = 1;
    }
}

void CountDownClockCmd::ReduceMove() {
    for (Clock& clock : m_clocks) {
        // With an m_value of -1 a clock at 3 goes to 2, and one at 1 goes to 0 and is over.
        const int number = clock.model->SubType + m_value;
        // In a simulation such a clock keeps its last number and isOver stays false, so Done does
        // not fail the level.
        if (number < 1 && LevelRobot::IsSimulating()) {
            continue;
        }
        // The exchange stores the new number and passes on the old one, so the animation gets both
        // ends of the change.
        clock.view->ClockNumber()->PlayCountDownAnim(std::exchange(clock.model->SubType, number), number);
        clock.isOver = number < 1;
    }
}

void CountDownClockCmd::PlayOverAnim() const {
    for (const Clock& clock : m_clocks) {
        if (clock.isOver) {
            Running::Board().SetBetweenItemTopAndEffect(clock.view->childNode);
            clock.view->ShowAnim("Over_show");
            clock.view->AddAnim("Over_still", true);
        }
    }
}

void CountDownClockCmd::Done() {
    BaseCommand::Done();
    if (WillGameover()) {
        Running::Controller().SetLevelFailState(LevelFailReason::ClockTimeUp);
    }
}

// Extra moves wind the clocks up. The numbers change at once, and the faces follow in five steps.
class CountUpClockCmd : public BaseCommand {
public:
    CountUpClockCmd(const Engine::Cells& clockCells, int value) : m_clocks(ClocksOn(clockCells)), m_value(value) {}

    void Start() override;
    void Update(float deltaTime) override;

private:
    static constexpr std::array kDelays{0.06f, 0.06f, 0.06f, 0.1f, 0.1f};
    static constexpr int kSteps = kDelays.size();

    void SetNumber() const;

    std::vector<Clock> m_clocks;
    int m_value;
    bool m_isSilenced = false;
    int m_subStep = 0;
    float m_delay = 1.4f;
};

void CountUpClockCmd::Start() {
    for (Clock& clock : m_clocks) {
        // This has to be read before the number is raised: a clock at 0 that gains 5 would no
        // longer look expired, and Update would not play its recovery.
        clock.isOver = clock.model->SubType < 1;
        clock.model->SubType += m_value;
    }
}

// The first pass, after 1.4 s, only animates the expired clocks; the next five move the numbers,
// and one more ends the command.
void CountUpClockCmd::Update(float deltaTime) {
    m_delay -= deltaTime;
    if (m_delay > 0) {
        return;
    }
    // The player may have matched some meanwhile.
    std::erase_if(m_clocks, [](const Clock& clock) { return !clock.view || clock.model->IsDead(); });
    if (!std::exchange(m_isSilenced, true)) {
        for (const Clock& clock : m_clocks) {
            if (clock.isOver) {
                clock.view->ShowAnim("Over_+5");
            }
        }
        m_delay = 0.5f;
    } else if (m_subStep < kSteps) {
        // The step is counted before the number is set, so the fifth one has nothing left to
        // subtract.
        m_delay = kDelays.at(m_subStep++);
        SetNumber();
    } else {
        Done();
    }
}

void CountUpClockCmd::SetNumber() const {
    for (const Clock& clock : m_clocks) {
        if (clock.isOver) {
            clock.view->childNode->SetLocalPosition(Vector3(0));
        }
        // The model already holds the final number, so the share still to come is taken off, in
        // whole numbers. A clock raised by 3 to 5 shows 3, 4, 4, 5, 5.
        clock.view->ClockNumber()->SetNumber(clock.model->SubType - m_value * (kSteps - m_subStep) / kSteps);
    }
}

// Cuckoo clocks that were not finished in time shut again.
class ResetCuckooClockCmd : public BaseCommand {
public:
    // Models and views are reset on construction, so the first update can end the command.
    explicit ResetCuckooClockCmd(const Engine::Cells& clockCells) {
        for (const Clock& clock : ClocksOn(clockCells)) {
            clock.model->SetHp(GameConfig::GetMaxHP(ElementType::CuckooClock, 0));
            clock.view->OnHPChange();
        }
    }

    bool BlocksSwaps() const override { return true; }
    void Update(float) override { Done(); }
};

// A chained clock does not tick.
bool VerifyCountDownClocks(const Ref<CellModel>& cell) {
    return cell->HasElement(ElementType::Clock) && !cell->HasChain();
}

bool VerifyValidCuckoo(const Ref<CellModel>& cell) {
    return cell->HasElement(ElementType::CuckooClock) && !cell->Element->IsDead();
}

} // namespace

bool Engine::TryTriggerClockCountDown() {
    // Set even if there are no clocks, whereas TryTriggerClockCountUp leaves the flag alone in
    // that case.
    Round.isClockChecked = true;
    const Cells cells = GetActiveCells(*Grid, VerifyCountDownClocks);
    if (!cells.empty()) {
        Commander_.Run<CountDownClockCmd>(cells, -1);
    }
    return !cells.empty();
}

bool Engine::TryTriggerClockCountUp(int value) {
    const Cells cells = GetActiveCells(*Grid, ElementType::Clock);
    if (cells.empty()) {
        return false;
    }
    Round.isClockChecked = true;
    Commander_.Run<CountUpClockCmd>(cells, value);
    Unsettle();
    return true;
}

// A clock that is left open is marked, and shuts if it is still there after the next move.
bool Engine::TryTriggerCuckooClockCountDown() {
    Round.isCuckooClockCountDown = true;
    Cells toReset;
    for (const Cell& cell : GetActiveCells(*Grid, VerifyValidCuckoo)) {
        ElementModel& clock = *cell->Element;
        // Reading the mark also clears it. A clock with 1 Hp is marked in one call, reset in the
        // next, and can be marked again only in the one after.
        if (std::exchange(clock.recoverHp, false)) {
            toReset.push_back(cell);
        } else {
            clock.recoverHp = clock.Hp() == 1;
        }
    }
    if (!toReset.empty()) {
        Commander_.Run<ResetCuckooClockCmd>(toReset);
    }
    return !toReset.empty();
}

} // namespace match3
