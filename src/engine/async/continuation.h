#pragma once

#include "engine/core/ref.h"

#include <coroutine>
#include <memory>
#include <source_location>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::detail {

class RoutineRun;

// What every coroutine keeps about itself: where it is written, and pins on what it was called with.
class PromiseBase {
public:
    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;

    // Whether it is a method of an object that could not be pinned and has since been freed.
    bool HasLostOwner() const { return m_owner.WasSet() && !m_owner.Memory(); }

    const char* place = "";
    RoutineRun* run = nullptr; // null in a task

protected:
    template <bool IsMethod>
    void PinArguments() {}
    template <bool IsMethod, class First, class... Rest>
    void PinArguments(First& first, Rest&... rest) {
        if constexpr (!IsMethod) {
            PinParameter(first);
        } else if constexpr (std::is_base_of_v<Tracked, First>) {
            m_owner = AnyRef(&first);
            Pin(m_owner);
        } else {
            static_assert(std::is_empty_v<First>,
                          "a coroutine outlives its call: take parameters by value, capture nothing in a lambda, "
                          "and derive a class with coroutine methods from engine::Tracked");
        }
        (PinParameter(rest), ...);
    }

private:
    template <class T>
    void PinParameter(const T&) {}
    template <class T>
    void PinParameter(const Ref<T>& ref) {
        Pin(ref);
    }
    void Pin(const AnyRef& ref);

    AnyRef m_owner;
    std::vector<std::shared_ptr<void>> m_pins;
};

template <class T>
inline constexpr bool kBorrows = std::is_reference_v<T> || std::is_pointer_v<T>;
template <>
inline constexpr bool kBorrows<std::string_view> = true;
template <class T, size_t N>
inline constexpr bool kBorrows<std::span<T, N>> = true;

// Checks a coroutine's parameters. The compiler passes a method's object as a leading reference.
template <class... Parameters>
struct Signature {
    static constexpr bool kIsMethod = false;
};
template <class First, class... Rest>
struct Signature<First, Rest...> {
    static constexpr bool kIsMethod = std::is_lvalue_reference_v<First>;
    static_assert((kIsMethod || !kBorrows<First>) && (!kBorrows<Rest> && ...),
                  "a coroutine outlives its call: take values, Ref or Shared, not references, pointers or views");
};

// The right to resume one suspended coroutine. A task whose continuation is dropped is freed without going on.
class Continuation {
public:
    Continuation() = default;
    Continuation(std::coroutine_handle<> frame, PromiseBase& promise);
    Continuation(Continuation&& other) noexcept { Swap(other); }
    Continuation& operator=(Continuation&& other) noexcept {
        Continuation(std::move(other)).Swap(*this);
        return *this;
    }
    ~Continuation();

    // False once used, and when the routine was stopped or the owner is gone.
    bool CanResume() const;
    void Resume();

private:
    void Swap(Continuation& other) noexcept;

    std::coroutine_handle<> m_frame;
    PromiseBase* m_promise = nullptr;
    std::shared_ptr<RoutineRun> m_run;
};

} // namespace engine::detail
