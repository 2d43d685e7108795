#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/mechanics/timed_cmd.h"
#include "match3/view/board/curtain_view.h"
#include "match3/view/grid.h"

namespace match3 {
namespace {

// Every curtain is drawn the other way. The views tell their models.
class CurtainSwitchCmd : public TimedCmd {
public:
    CurtainSwitchCmd() : TimedCmd(1) {}

    bool BlocksSwaps() const override { return true; }

    void Start() override {
        for (const Ref<CurtainView>& curtain : Running::Board().curtains.Values()) {
            curtain->SwitchState();
        }
    }
};

} // namespace

bool Engine::TrySwitchCurtains() {
    if (Running::Board().curtains.Count() == 0) {
        return false;
    }
    Commander_.Run<CurtainSwitchCmd>();
    return true;
}

} // namespace match3
