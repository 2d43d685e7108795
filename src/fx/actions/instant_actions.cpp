/*
 * Carries out actions that take no time, in two ways. The callback actions copy `m_call` into a
 * state, which calls it on the first update and not when the run starts. The display and placement
 * actions change the target inside `StartAction` and leave the rest to the state of their base
 * class.
 */
#include "fx/actions/instant_actions.h"

#include "fx/actions/custom_action_extension.h"
#include "match3/view/pools/object_pool.h"

namespace WqKit::Actions {
namespace {

using Display = CustomActionExtension;

class WqCallFuncState : public CustomActionInstantState {
public:
    using Call = std::function<void(const Ref<SceneObject>&)>;

    WqCallFuncState(const WqCallFunc& action, const Ref<SceneObject>& target, Call call)
        : CustomActionInstantState(action, target), m_call(std::move(call)) {}

    void Update(float) override {
        // The member is emptied before the call, so a second update, even one made from inside the
        // callback, finds nothing to call.
        if (const Call call = std::exchange(m_call, nullptr))
            call(Target);
    }

private:
    Call m_call;
};

class WqExtraActionState : public KKFiniteTimeActionState {
public:
    using KKFiniteTimeActionState::KKFiniteTimeActionState;

    // Drops the elapsed time, so no progress is ever made here.
    void Step(float) override {}
};

} // namespace

WqCallFunc::WqCallFunc(std::function<void()> callback) {
    // An empty callback leaves `m_call` empty, and the state then skips the call. Wrapping it
    // regardless would throw when called.
    if (callback)
        m_call = [callback = std::move(callback)](const Ref<SceneObject>&) { callback(); };
}

Shared<CustomActionState> WqCallFunc::StartAction(const Ref<SceneObject>& target) const {
    return MakeShared<WqCallFuncState>(*this, target, m_call);
}

WqCallFuncND::WqCallFuncND(std::function<void(const Ref<SceneObject>&, const std::any&)> callback, std::any data) {
    // The data is copied into the closure, so each run of this action gets the same value.
    if (callback)
        m_call = [callback, data](const Ref<SceneObject>& target) { callback(target, data); };
}

WqCallFuncO::WqCallFuncO(std::function<void(const std::any&)> callback, std::any object) {
    if (callback)
        m_call = [callback, object](const Ref<SceneObject>&) { callback(object); };
}

Shared<CustomActionState> KKShow::StartAction(const Ref<SceneObject>& target) const {
    Display::setVisible(target, true);
    return CustomActionInstant::StartAction(target);
}

FiniteAction KKShow::Reverse() const {
    return KKHide();
}

Shared<CustomActionState> KKHide::StartAction(const Ref<SceneObject>& target) const {
    Display::setColor(target, Display::getColor(target).WithAlpha(0));
    return CustomActionInstant::StartAction(target);
}

Shared<CustomActionState> KKToggleVisibility::StartAction(const Ref<SceneObject>& target) const {
    // Reads the visibility as the run starts, not when the action is built, so two runs in a row
    // cancel out.
    Display::setVisible(target, !Display::getVisible(target));
    return CustomActionInstant::StartAction(target);
}

Shared<CustomActionState> KKPlace::StartAction(const Ref<SceneObject>& target) const {
    // A run without a target skips the move but still returns a state.
    if (target)
        _isWorld ? target->SetPosition(Position) : target->SetLocalPosition(Position);
    return CustomActionInstant::StartAction(target);
}

// Destruction waits for the run's update, since it goes through the callback.
KKRemoveSelf::KKRemoveSelf() : WqCallFuncN([](const Ref<SceneObject>& target) { Destroy(target); }) {}

KDestroy::KDestroy(float delayTime)
    : WqCallFuncN([delayTime](const Ref<SceneObject>& target) {
          // The target may already be gone when the callback comes.
          if (target)
              match3::ObjectPool::PoolDestroy(target, delayTime, "");
      }) {}

Shared<CustomActionState> WqExtraAction::StartAction(const Ref<SceneObject>& target) const {
    return MakeShared<WqExtraActionState>(*this, target);
}

} // namespace WqKit::Actions
