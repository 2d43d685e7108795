#pragma once

#include "engine/prelude.h"
#include "engine/scene/world.h"

namespace Qelm {

// A new root object that survives scene loads.
inline Ref<SceneObject> CreatePersistentObject(std::string name) {
    Ref<SceneObject> object = SceneObject::Create(std::move(name));
    object->KeepAcrossScenes();
    return object;
}

// A component of which there is one. A class that overrides OnDestroyed must call this one's.
template <typename T>
class Singleton : public Component {
public:
    Singleton() { ++liveCount; }
    ~Singleton() override { --liveCount; }

    // Finds the instance and never makes one. While none has been made, this costs no walk over the scene, since
    // callers ask often for services that a run may never make. One of a scene that was left is gone, though that
    // scene may still stand asleep for a few frames while it is torn down: the next scene's is found in its place.
    static Ref<T> Instance() {
        if (instance && !instance->IsLeaving())
            return instance;
        instance = nullptr;
        if (liveCount == 0)
            return nullptr;
        for (const Ref<T>& candidate : engine::World::FindComponents<T>()) {
            if (!static_cast<const Singleton&>(*candidate).manualDestroy && !candidate->IsLeaving())
                return instance = candidate;
        }
        return nullptr;
    }
    static bool Exists() { return static_cast<bool>(Instance()); }

    // Finds or makes the instance. Empty once an instance was destroyed other than by Dispose.
    static Ref<T> GetInstance() {
        if (applicationIsQuitting)
            return nullptr;
        if (!Instance())
            instance = CreatePersistentObject("(singleton) " + engine::ReadableName(typeid(T)))->AddComponent<T>();
        return instance;
    }

    // Destroys the instance so that a new one may be made.
    void Dispose() {
        manualDestroy = true;
        Destroy(Object());
        instance = nullptr;
    }

protected:
    void OnDestroyed() override {
        if (!std::exchange(manualDestroy, false))
            applicationIsQuitting = true;
    }

    static inline Ref<T> instance;

private:
    static inline bool applicationIsQuitting = false;
    static inline int liveCount = 0; // of T's components made and not yet freed
    bool manualDestroy = false;
};

// A plain class of which there is one, made on first use. It can listen to events and run tasks.
template <typename T>
class SingletonClass : public engine::Tracked {
public:
    static T& Instance() {
        static T* const instance = new T; // outlives everything that might use it while the program ends
        return *instance;
    }
};

} // namespace Qelm

using Qelm::SingletonClass;
