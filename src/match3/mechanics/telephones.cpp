/*
 * Passes the ring from one telephone to the next through a command that blocks swaps while it
 * runs. TryRingNextTelephone queues it only when at least two telephones are sorted.
 */
#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/mechanics/timed_cmd.h"
#include "match3/model/grid/grid_model.h"
#include "match3/view/element.h"
#include "match3/view/elements/element_telephone.h"

namespace match3 {
namespace {

// The call passes to the next telephone.
class RingNextTelephoneCmd : public TimedCmd {
public:
    RingNextTelephoneCmd() : TimedCmd(0.7f) {}

    bool BlocksSwaps() const override { return true; }

    void Start() override {
        if (const Ref<ElementTelephone> view = Ringing()) {
            view->RingOff();
        }
        // `Ringing()` reads the grid's current telephone afresh, so the old one must be silenced
        // before this call and the new one started after it.
        Running::GridModel_().NextTelephone();
        if (const Ref<ElementTelephone> view = Ringing()) {
            view->BeginRing();
        }
    }

    // Like the bell, it takes no notice of the engine's speed-up.
    void Update(float) override { TimedCmd::Update(Time::Delta()); }

private:
    static Ref<ElementTelephone> Ringing() {
        return Running::ViewOf(Running::GridModel_().telephoneCurrent).As<ElementTelephone>();
    }
};

} // namespace

bool Engine::TryRingNextTelephone() {
    // A single telephone has no other to pass the call to.
    if (Grid->telephoneSorted.size() < 2) {
        return false;
    }
    Commander_.Run<RingNextTelephoneCmd>();
    return true;
}

} // namespace match3
