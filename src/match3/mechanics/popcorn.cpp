// A popcorn bucket charges up with every hit, and then turns a few jellies purple.

#include "match3/engine/core/jamming_time_cmd.h"
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/model/config/game_config.h"
#include "match3/model/grid/grid_model.h"
#include "match3/view/effect_controller.h"
#include "match3/view/element.h"

namespace match3 {
namespace {

// Fires the buckets that are ready together.
class TriggerPopcornBucketCmd : public BaseCommand {
public:
    explicit TriggerPopcornBucketCmd(Engine::Cells popcorns) : m_triggeredPopcorns(std::move(popcorns)) {}

    std::string ToString() const override { return "TriggerPopcornBucketCmd"; }
    bool BlocksSwaps() const override { return true; }

    void Start() override {
        for (const Engine::Cell& bucket : m_triggeredPopcorns) {
            if (const Ref<Element> view = Running::ViewOf(bucket->Element))
                view->ShowTriggerAnim();
            // The countdown is reset as the clip starts, and also for a bucket that has no view.
            bucket->Element->ResetTriggerCD();
        }
    }

    void Update(float) override {
        // The wait counts Time::Delta() and ignores the argument, so it does not follow the delta
        // that the caller passes.
        m_delay -= Time::Delta();
        if (m_delay >= 0)
            return;
        // Each bucket throws its own lot, from half a row above its cell.
        for (const Engine::Cell& bucket : m_triggeredPopcorns)
            Throw(Vector2(bucket->col, bucket->row) + Vector2(0, 0.5f));
        Done();
    }

private:
    static void Throw(Vector2 from) {
        const Ref<Engine> rules = Engine::Instance();
        const int amount = GameConfig::GetSpawnNumber(ElementType::PopcornBucket);
        // The amount is per bucket: two buckets with an amount of 3 ask for up to 3 targets each.
        // The delay of the change is the value from PopcornFlyCurve less one frame.
        for (const Engine::Cell& target : rules->GetReplaceablePopcornTarget(amount))
            rules->ChangePopcorn(target->Element,
                                 Running::Effects().PopcornFlyCurve(from, target->Pos()) - Time::Delta());
    }

    Engine::Cells m_triggeredPopcorns;
    float m_delay = 0.3f;
};

} // namespace

// True means that a command was queued; with no bucket waiting nothing is started.
bool Engine::TriggerPopcorns() {
    const Cells ready = GetWaitingTriggerCells(ElementType::PopcornBucket);
    if (!ready.empty())
        Commander_.Run<TriggerPopcornBucketCmd>(ready);
    return !ready.empty();
}

Engine::Cells Engine::GetReplaceablePopcornTarget(int amount) {
    Cells targets;
    // The first filter is used up before the second is tried. With an amount of 3 and two cells
    // from the first, one comes from the second. The list may be shorter than asked for, or empty.
    for (const auto filter : {CellModel::VerifySpawnPopcorn, CellModel::VerifySpawnPopcornMarkedJelly}) {
        for (const Cell& cell : GetActiveCells(*Grid, filter, true)) {
            if (engine::CountOf(targets) >= amount)
                return targets;
            if (CanReplaceElement(cell->Element))
                targets.push_back(cell);
        }
    }
    return targets;
}

void Engine::ChangePopcorn(const Piece& elementToReplace, float delay) {
    // A marked jelly must become a marked popcorn, or its mark would be lost in the change.
    const Piece popcorn =
        elementToReplace->isMarkedJelly() ? ElementModel::CreateMarkedPopcorn() : ElementModel::CreatePopcorn();
    Commander_.Run<JammingTimeCmd>(elementToReplace, popcorn, delay, JammingTimeCmd::Source::PopcornBucket);
}

} // namespace match3
