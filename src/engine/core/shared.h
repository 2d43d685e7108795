#pragma once

#include "engine/core/errors.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// Shared ownership of a plain object. Following an empty one throws `MissingObject`. For a weak back-link, derive
// the object from `SharedObject` and hold a `Ref` to it.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Shared(std::shared_ptr<U> pointer) : m_pointer(std::move(pointer)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Shared(const Shared<U>& other) : m_pointer(other.Pointer()) {}

    T* operator->() const {
        if (!m_pointer)
            ThrowMissingObject(typeid(T*));
        return m_pointer.get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return m_pointer != nullptr; }
    T* Get() const { return m_pointer.get(); }
    const std::shared_ptr<T>& Pointer() const { return m_pointer; }

    // The same object as a `U`; empty when it is none.
    template <class U>
    Shared<U> As() const {
        return std::dynamic_pointer_cast<U>(m_pointer);
    }

    template <class U>
    bool operator==(const Shared<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return !m_pointer; }

private:
    std::shared_ptr<T> m_pointer;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

// A share in a `SharedObject`, usually `this`. Empty while its constructor runs.
template <class T>
Shared<T> Share(T* object) {
    const std::shared_ptr<void> pin = object ? object->Pin() : nullptr;
    return pin ? std::shared_ptr<T>(pin, object) : nullptr;
}

} // namespace engine

template <class T>
struct std::hash<engine::Shared<T>> {
    size_t operator()(const engine::Shared<T>& shared) const { return std::hash<T*>()(shared.Get()); }
};
