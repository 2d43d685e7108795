#pragma once

#include "engine/scene/world.h"

#include <atomic>
#include <exception>
#include <variant>

// Base of a plain system with one instance, built on first use and never destroyed: `class Shop : public
// Singleton<Shop>`. A constructor that throws is not tried again; every read throws the same.
template <class T>
class Singleton : public engine::Tracked {
public:
    static T& Instance() {
        static const Outcome& outcome = *new Outcome(Build());
        if (const auto* failure = std::get_if<std::exception_ptr>(&outcome))
            std::rethrow_exception(*failure);
        return *std::get<T*>(outcome);
    }

private:
    using Outcome = std::variant<T*, std::exception_ptr>;

    static Outcome Build() {
        try {
            return new T;
        } catch (...) {
            return std::current_exception();
        }
    }
};

// Base of a component with one instance: the one in the loaded scenes, or else a new one that outlasts them.
template <class T>
class SingletonMono : public engine::Component {
public:
    // May be empty once the application has quit.
    static engine::Ref<T> Instance() {
        if (isApplicateQuit || s_instance)
            return s_instance;
        // The search goes through every object of the scenes, thousands in a crowded garden: it is made only while
        // some instance is there to be found.
        if (s_alive.load(std::memory_order_relaxed) > 0)
            s_instance = engine::World::FindComponent<T>();
        if (!s_instance)
            Create();
        return s_instance;
    }

protected:
    SingletonMono() { s_alive.fetch_add(1, std::memory_order_relaxed); }
    ~SingletonMono() override { s_alive.fetch_sub(1, std::memory_order_relaxed); }

    void OnApplicationQuit() override { isApplicateQuit = true; }

private:
    static void Create() {
        const std::string name = engine::ReadableName(typeid(T));
        const auto object = engine::SceneObject::Create(name.substr(name.rfind(':') + 1));
        object->KeepAcrossScenes();
        s_instance = object->template AddComponent<T>();
    }

    static inline engine::Ref<T> s_instance;
    static inline bool isApplicateQuit = false;
    // Made and not yet freed, from a template or by Create.
    static inline std::atomic<int> s_alive = 0;
};
