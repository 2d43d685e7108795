#pragma once

#include "engine/core/errors.h"
#include "engine/core/shared.h"
#include "engine/core/tracked.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

// The part of a `Ref` that does not depend on the object's type.
class AnyRef {
public:
    AnyRef() = default;
    explicit AnyRef(const Tracked* object) : m_line(object ? object->TrackingLine() : nullptr) { Hold(); }
    AnyRef(const AnyRef& other) : m_line(other.m_line) { Hold(); }
    AnyRef(AnyRef&& other) noexcept : m_line(std::exchange(other.m_line, nullptr)) {}
    AnyRef& operator=(AnyRef other) noexcept {
        std::swap(m_line, other.m_line);
        return *this;
    }
    ~AnyRef() { Lifeline::Release(m_line); }

    // False when empty, and once the object is destroyed.
    explicit operator bool() const { return m_line && m_line->alive; }
    // Whether it was ever given an object, living or not.
    bool WasSet() const { return m_line != nullptr; }
    // The same for every handle to one object, also after its death; 0 when empty.
    uint64_t Id() const { return m_line ? m_line->id : 0; }
    std::shared_ptr<void> Pin() const { return Memory() ? Memory()->Pin() : nullptr; }
    // The object while its memory stands, even if destroyed.
    Tracked* Memory() const { return m_line ? m_line->object : nullptr; }
    // What all handles to the object share; null when empty.
    Lifeline* Line() const { return m_line; }

private:
    void Hold() {
        if (m_line)
            ++m_line->holders;
    }

    Lifeline* m_line = nullptr;
};

// A weak, checked handle to a `Tracked` object. It tests false once the object is destroyed and keeps its identity as
// a map key. It can be followed while something pins the memory, and throws `MissingObject` after that.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* object) : AnyRef(object), m_object(object) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : AnyRef(other), m_object(other.Memory() ? other.m_object : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Shared<U>& shared) : Ref(shared.Get()) {}

    T* operator->() const {
        if (!Memory())
            ThrowMissingObject(typeid(T*));
        return m_object;
    }
    T& operator*() const { return *operator->(); }
    // Null unless the object lives. Not to be kept past the current call.
    T* Get() const { return *this ? m_object : nullptr; }
    // A share in the object; empty unless it lives and is a `SharedObject`.
    Shared<T> Lock() const { return Share(Get()); }

    // The same object as a `U`; empty when it is none.
    template <class U>
    Ref<U> As() const {
        Ref<U> result;
        result.m_object = dynamic_cast<U*>(Memory());
        if (result.m_object)
            static_cast<AnyRef&>(result) = *this;
        return result;
    }
    template <class U>
    bool Is() const {
        return *this && dynamic_cast<U*>(Memory());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Id() == other.Id();
    }
    template <class U>
    bool operator==(const Shared<U>& other) const {
        return *this == other.Get();
    }
    template <class U>
    bool operator==(U* other) const {
        return other ? Memory() == other : !*this;
    }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator<(const Ref& other) const { return Id() < other.Id(); }

private:
    template <class>
    friend class Ref;

    T* m_object = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(const Shared<T>&) -> Ref<T>;

// Wraps a callback so that it runs only while `owner` lives, and may therefore capture it:
// `onDone = Guard(this, [this] { Close(); })`.
template <class Callback>
auto Guard(Ref<const Tracked> owner, Callback callback) {
    return [owner = std::move(owner), callback = std::move(callback)]<class... Args>(Args&&... args)
        requires std::is_invocable_v<const Callback&, Args...>
    {
        if (!owner)
            return;
        const auto pin = owner.Pin();
        callback(std::forward<Args>(args)...);
    };
}

// A callback that calls a method while its object lives: `onDone = Bind(this, &Panel::Close)`.
template <class T, class Method>
auto Bind(T* owner, Method method) {
    return Guard(owner, std::bind_front(method, owner));
}

} // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& ref) const { return ref.Id(); }
};
