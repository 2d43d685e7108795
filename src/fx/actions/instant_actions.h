#pragma once

#include <any>
#include <functional>

#include "fx/actions/custom_action.h"

namespace WqKit::Actions {

// Calls back, once in each run. A callback can outlive the run's target by a frame, so one that uses an object names it
// as the owner: `WqCallFunc(this, &Piece::OnLanded)` or `WqCallFunc(this, [this] { ... })`.
class WqCallFunc : public CustomActionInstant {
public:
    explicit WqCallFunc(std::function<void()> callback = {});
    template <class Owner, class Callback>
    WqCallFunc(Owner* owner, Callback callback) {
        if constexpr (std::is_member_function_pointer_v<Callback>)
            *this = WqCallFunc(Bind(owner, callback));
        else
            *this = WqCallFunc(Guard(owner, std::move(callback)));
    }

    Shared<CustomActionState> StartAction(const Ref<SceneObject>& target) const override;

protected:
    std::function<void(const Ref<SceneObject>& target)> m_call;
};

// Calls back with the run's target.
class WqCallFuncN : public WqCallFunc {
public:
    explicit WqCallFuncN(std::function<void(const Ref<SceneObject>&)> callback = {}) { m_call = std::move(callback); }
};

// Calls back with the run's target and some data.
class WqCallFuncND : public WqCallFuncN {
public:
    WqCallFuncND(std::function<void(const Ref<SceneObject>&, const std::any&)> callback, std::any data);
};

// Calls back with some data.
class WqCallFuncO : public WqCallFunc {
public:
    explicit WqCallFuncO(std::function<void(const std::any&)> callback = {}, std::any object = {});
};

// The next four act as their run starts, without waiting for a step.

// Enables the target's renderer.
class KKShow : public CustomActionInstant {
public:
    Shared<CustomActionState> StartAction(const Ref<SceneObject>& target) const override;
    FiniteAction Reverse() const override;
};

// Makes the material of the target's renderer transparent, which `KKShow` does not undo.
class KKHide : public CustomActionInstant {
public:
    Shared<CustomActionState> StartAction(const Ref<SceneObject>& target) const override;
    FiniteAction Reverse() const override { return KKShow(); }
};

class KKToggleVisibility : public CustomActionInstant {
public:
    Shared<CustomActionState> StartAction(const Ref<SceneObject>& target) const override;
};

class KKPlace : public CustomActionInstant {
public:
    explicit KKPlace(Vector3 position, bool isWorld = false) : Position(position), _isWorld(isWorld) {}
    KKPlace(float x, float y, float z, bool isWorld = false) : KKPlace({x, y, z}, isWorld) {}

    Shared<CustomActionState> StartAction(const Ref<SceneObject>& target) const override;

    Vector3 Position;

private:
    bool _isWorld;
};

// Destroys the target.
class KKRemoveSelf : public WqCallFuncN {
public:
    KKRemoveSelf();

    FiniteAction Reverse() const override { return *this; }
};

// Returns the target to the object pool after a delay, which the acceleration does not shorten.
class KDestroy : public WqCallFuncN {
public:
    explicit KDestroy(float delayTime = 0);

    FiniteAction Reverse() const override { return *this; }
};

class KDelayTime : public KKFiniteTimeAction {
public:
    explicit KDelayTime(float seconds) : KKFiniteTimeAction(seconds) {}

    FiniteAction Reverse() const override { return AsLongAsThis(KDelayTime(0)); }
};

// The silent partner of a sequence's only action. Run by itself, it never ends.
class WqExtraAction : public KKFiniteTimeAction {
public:
    WqExtraAction() = default;

    Shared<CustomActionState> StartAction(const Ref<SceneObject>& target) const override;
    FiniteAction Reverse() const override { return WqExtraAction(); }
};

} // namespace WqKit::Actions
