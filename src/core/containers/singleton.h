#pragma once

#include "engine/scene/world.h"
#include "engine/system/fresh_start.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <variant>

// Base of a plain system with one instance, built on first use and kept until a fresh start (`engine::FreshStart`):
// `class Shop : public Singleton<Shop>`. A constructor that throws is not tried again; every read throws the same.
template <class T>
class Singleton : public engine::Tracked {
public:
    static T& Instance() {
        const Outcome* outcome = s_outcome.load(std::memory_order_acquire);
        if (!outcome)
            outcome = Build();
        if (const auto* failure = std::get_if<std::exception_ptr>(outcome))
            std::rethrow_exception(*failure);
        return *std::get<T*>(*outcome);
    }

private:
    using Outcome = std::variant<T*, std::exception_ptr>;

    static const Outcome* Build() {
        static std::mutex building;
        const std::scoped_lock lock(building);
        if (const Outcome* built = s_outcome.load(std::memory_order_acquire))
            return built;
        [[maybe_unused]] static const bool registered = engine::FreshStart::OnEach(&Forget);
        const Outcome* outcome = new Outcome(Make());
        s_outcome.store(outcome, std::memory_order_release);
        return outcome;
    }

    static Outcome Make() {
        try {
            return new T;
        } catch (...) {
            return std::current_exception();
        }
    }

    static void Forget() {
        const Outcome* outcome = s_outcome.exchange(nullptr);
        if (!outcome)
            return;
        if (T* const* made = std::get_if<T*>(outcome))
            delete *made;
        delete outcome;
    }

    static inline std::atomic<const Outcome*> s_outcome = nullptr;
};

// Base of a component with one instance: the one in the loaded scenes, or else a new one that outlasts them.
template <class T>
class SingletonMono : public engine::Component {
public:
    // May be empty once the application has quit.
    static engine::Ref<T> Instance() {
        [[maybe_unused]] static const bool registered = engine::FreshStart::OnEach([] {
            s_instance = nullptr;
            isApplicateQuit = false;
        });
        if (isApplicateQuit || s_instance)
            return s_instance;
        s_instance = engine::World::FindComponent<T>();
        if (!s_instance)
            Create();
        return s_instance;
    }

protected:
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
};
