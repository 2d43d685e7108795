#pragma once

#include "engine/async/routine.h"
#include "engine/scene/scene_object.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {

class Fields;

// A behaviour attached to a scene object.
class Component : public Destroyable {
public:
    // Lists the fields that templates set and copies carry, and the handlers that can be called by name.
    virtual void Describe(Fields&) {}

    // Can still be followed after the object's destruction, for as long as this component can.
    const Ref<SceneObject>& Object() const { return m_object; }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_live; }
    // From the start of its teardown or of its object's on. A scene that is left goes to sleep at once and may stand
    // for a few frames more while it goes, its handles still true: what it held counts as gone from the start.
    bool IsLeaving() const { return m_tearingDown || m_object->m_tearingDown; }

    template <class T>
    Ref<T> GetComponent() const {
        return m_object->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return m_object->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return m_object->GetComponentsInChildren<T>(includeInactive);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return m_object->GetComponentInParent<T>();
    }

    // Runs it to its first wait. Does nothing while the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    // Passes over `Update`, without reading this component, while `target` has a tween running: for a component whose
    // update does nothing meanwhile. It wakes in its place among the others, in the same frame, once the last such
    // tween ends, or when it is turned off and on again.
    void SleepWhileTweening(const AnyRef& target);

    // The fields are bound or copied. Also runs in inactive objects and templates, so it must touch nothing outside.
    virtual void OnLoaded() {}
    // For state that a copy needs and that is no field. `source` has the same type; runs before `OnLoaded`.
    virtual void OnCopiedFrom(const Component& /*source*/) {}
    // Once, as soon as the object is active: normally inside `Instantiate` or `AddComponent`.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    // Once, before the first update, so that whoever made the object can set it up in between.
    virtual void OnStarted() {}
    virtual void OnDisabled() {}
    // Only after `OnCreated`. The other components and the children are still there.
    virtual void OnDestroyed() {}

    // This object or one above it has a new parent.
    virtual void OnParentChanged() {}
    // A direct child came, went or changed its place.
    virtual void OnChildrenChanged() {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnLowMemory() {}

private:
    friend class SceneObject;
    friend class World;
    friend class UpdateLoop;
    friend class TreeBuilder;

    enum Pass { kFixedPass, kUpdatePass, kLatePass, kPassCount };
    static constexpr int kNotListed = -1;
    static constexpr int kNeverListed = -2;

    // Override these freely. Left as they are, they take the component off that pass, so idle ones cost nothing.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    // Brings the callbacks in step with the flags. Safe to call at any time and from within them.
    void Refresh();
    void TearDown() final;
    void Invoke(void (Component::*callback)(), std::string_view name);
    void LogFailure(std::string_view callback) const;

    Ref<SceneObject> m_object;
    std::shared_ptr<void> m_objectPin;
    std::vector<std::shared_ptr<detail::RoutineRun>> m_routines;
    std::array<int, kPassCount> m_passSlots{kNotListed, kNotListed, kNotListed};
    bool m_enabled = true;
    bool m_created = false;
    bool m_started = false;
    bool m_live = false;
};

// The components that templates can name.
class ComponentTypes {
public:
    using Factory = Component* (*)();

    template <class T>
    static bool Register(std::string_view name) {
        Add(name, typeid(T), []() -> Component* { return new T; });
        return true;
    }
    // Null when there is none.
    static Factory Find(std::string_view name);
    static Factory Find(const std::type_info& type);
    // Makes a type copyable without giving it a name.
    static void Remember(const std::type_info& type, Factory factory);

private:
    static void Add(std::string_view name, const std::type_info& type, Factory factory);
};

template <class T>
Ref<T> SceneObject::AddComponent() {
    ComponentTypes::Remember(typeid(T), []() -> Component* { return new T; });
    T* component = new T;
    Attach(component);
    Ref<T> added(component);
    Introduce(*component);
    return added;
}

} // namespace engine

#define ENGINE_JOIN_INNER(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_INNER(a, b)

// In a component's source file: lets templates use it under the name of its class, or under another.
#define REGISTER_COMPONENT_AS(Type, name)                                                                              \
    [[maybe_unused]] static const bool ENGINE_JOIN(kRegistered, __COUNTER__) =                                         \
        ::engine::ComponentTypes::Register<Type>(name)
#define REGISTER_COMPONENT(Type) REGISTER_COMPONENT_AS(Type, #Type)
