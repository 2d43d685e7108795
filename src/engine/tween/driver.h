#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

// What sets a tween's value for an eased share of the way. It runs for every tween in every frame, so one that is
// small enough lives inside the tween, with no pointer of its own to follow; a larger one lives on the heap.
class Driver {
public:
    Driver() = default;
    Driver(std::nullptr_t) {}
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Driver> && std::is_invocable_v<const F&, float>)
    Driver(F function) {
        using Kept = std::conditional_t<kFitsInside<F>, F, F*>;
        if constexpr (kFitsInside<F>)
            new (m_room) F(std::move(function));
        else
            new (m_room) F*(new F(std::move(function)));
        m_rules = &kRulesFor<F, Kept>;
    }
    Driver(Driver&& other) noexcept { Take(other); }
    Driver& operator=(Driver&& other) noexcept {
        if (this != &other) {
            Clear();
            Take(other);
        }
        return *this;
    }
    Driver& operator=(std::nullptr_t) {
        Clear();
        return *this;
    }
    ~Driver() { Clear(); }

    explicit operator bool() const { return m_rules != nullptr; }
    void operator()(float share) const { m_rules->call(m_room, share); }

private:
    static constexpr std::size_t kRoom = 64;
    template <class F>
    static constexpr bool kFitsInside =
        sizeof(F) <= kRoom && alignof(F) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<F>;

    struct Rules {
        void (*call)(const void* room, float share);
        void (*move)(void* from, void* to) noexcept; // and ends the one moved from
        void (*end)(void* room) noexcept;
    };
    template <class F, class Kept>
    static constexpr Rules kRulesFor{
        .call =
            [](const void* room, float share) {
                if constexpr (std::is_pointer_v<Kept>)
                    (**static_cast<const Kept*>(room))(share);
                else
                    (*static_cast<const F*>(room))(share);
            },
        .move =
            [](void* from, void* to) noexcept {
                new (to) Kept(std::move(*static_cast<Kept*>(from)));
                static_cast<Kept*>(from)->~Kept();
            },
        .end =
            [](void* room) noexcept {
                if constexpr (std::is_pointer_v<Kept>)
                    delete *static_cast<Kept*>(room);
                else
                    static_cast<Kept*>(room)->~Kept();
            },
    };

    void Take(Driver& other) noexcept {
        if (!other.m_rules)
            return;
        other.m_rules->move(other.m_room, m_room);
        m_rules = std::exchange(other.m_rules, nullptr);
    }
    void Clear() noexcept {
        if (const Rules* rules = std::exchange(m_rules, nullptr))
            rules->end(m_room);
    }

    const Rules* m_rules = nullptr;
    alignas(std::max_align_t) std::byte m_room[kRoom];
};

} // namespace engine
