/*
 * Plays the clips of a clock whose hit points decide whether it is shut, for clicks and for hits.
 */
#include "match3/model/items/element_model.h"
#include "match3/view/effect_controller.h"
#include "match3/view/element.h"

namespace match3 {

// A cuckoo clock: shut with two hit points, and open with one.
class ElementCuckooClock : public Element {
public:
    void ShowClickAnim() override;
    void OnHPChange() override;

private:
    bool IsShut() const { return model()->Hp() == 2; }
};

REGISTER_COMPONENT(ElementCuckooClock);

void ElementCuckooClock::ShowClickAnim() {
    if (!IsShut()) {
        ShowAnim("clock_open_click");
    } else if (CurrentAnimName() != "clock_click") {
        // A click on a shut clock does not restart a running click clip; the open clock's clip is
        // requested on each click.
        ShowAnim("clock_click");
    }
}

void ElementCuckooClock::OnHPChange() {
    if (model()->Hp() == model()->LastHp) {
        return;
    }
    // A dead clock plays no clip, so its refresh is requested with no delay. Otherwise the refresh
    // waits for the clip: 1 second for opening, 0.667 for closing.
    float seconds = 0;
    if (!model()->IsDead()) {
        ShowAnim(IsShut() ? "clock_close" : "clock_open");
        seconds = IsShut() ? 0.667f : 1;
    }
    EffectController::Current()->PlayElimElementEffect(this);
    RefreshHpLater(seconds);
}

} // namespace match3
