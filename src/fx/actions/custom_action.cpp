/*
 * Supplies the default runs of finite and instant actions, and turns elapsed seconds into the
 * fraction that Update shows.
 */
#include "fx/actions/custom_action.h"

namespace WqKit::Actions {

Shared<CustomActionState> KKFiniteTimeAction::StartAction(const Ref<SceneObject>& target) const {
    return MakeShared<KKFiniteTimeActionState>(*this, target);
}

FiniteAction KKFiniteTimeAction::Reverse() const {
    throw std::logic_error(engine::ReadableName(typeid(*this)) + " cannot be reversed");
}

void KKFiniteTimeActionState::Step(float seconds) {
    Elapsed = std::exchange(firstTick, false) ? 0 : Elapsed + seconds;
    // With a duration of kEpsilon the first step shows 0, and the next, after 0.016 s, a huge
    // quotient clamped to 1.
    Update(engine::Clamp01(Elapsed / std::max(Duration, KKFiniteTimeAction::kEpsilon)));
}

Shared<CustomActionState> CustomActionInstant::StartAction(const Ref<SceneObject>& target) const {
    return MakeShared<CustomActionInstantState>(*this, target);
}

} // namespace WqKit::Actions
