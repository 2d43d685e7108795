/*
 * Asks the action for a driver once, as the run starts, and feeds that driver the later fractions
 * of time.
 */
#include "fx/actions/interval_action.h"

namespace WqKit::Actions {
namespace {

class IntervalActionState : public KKFiniteTimeActionState {
public:
    IntervalActionState(const IntervalAction& action, const Ref<SceneObject>& target, IntervalAction::Driver driver)
        : KKFiniteTimeActionState(action, target), m_driver(std::move(driver)) {}

    void Update(float t) override {
        // The target can vanish in mid-run, and `Begin` may have given no driver; both leave the
        // update without effect.
        if (Target && m_driver)
            m_driver(*Target, t);
    }

private:
    IntervalAction::Driver m_driver;
};

} // namespace

Shared<CustomActionState> IntervalAction::StartAction(const Ref<SceneObject>& target) const {
    // `Begin` takes a reference, so it is skipped when there is no target.
    return MakeShared<IntervalActionState>(*this, target, target ? Begin(*target) : nullptr);
}

} // namespace WqKit::Actions
