#pragma once

#include <functional>

#include "fx/actions/custom_action.h"

namespace WqKit::Actions {

// An action that changes one property of its target over its duration. It does nothing to a target that is gone.
class IntervalAction : public KKFiniteTimeAction {
public:
    // Shows the property at a fraction of the duration. It holds what the run started from, and copies of the
    // action's settings.
    using Driver = std::function<void(SceneObject& target, float t)>;

    Shared<CustomActionState> StartAction(const Ref<SceneObject>& target) const final;

protected:
    explicit IntervalAction(float seconds) : KKFiniteTimeAction(seconds) {}

    // Empty when the target has no such property.
    virtual Driver Begin(SceneObject& target) const = 0;
};

} // namespace WqKit::Actions
