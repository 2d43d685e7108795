#pragma once

#include "engine/core/event.h"
#include "platform/storage/save_utils.h"

#include <array>
#include <cstddef>
#include <optional>

namespace facts {

// The steps of a fact whose listeners may run in any order.
enum class AnyStep { Any, End };

// When what the listeners write of a fact reaches the store. The garden's work and the wallet are stored with the next
// save, so what counts them is too (SaveUtils::WithNextSave): stored at once, a count outlived a kill that took back
// the work that it counted, and the work done again counted twice.
enum class Kept { AtOnce, WithNextSave };

// Something that happened in the game, told once where it happens, with its details, to whoever listens.
//
// `Step` is an enumeration that ends in `End`. Where the reactions to a fact must come in a fixed order, each takes
// its step: a raise calls the listeners of the first step, then of the next, and within a step in the order they
// subscribed. So a listener lands at its place however late it subscribes. Like any `Event`, a raise works on a
// snapshot, skips receivers that have died, and goes on after a listener throws; `RaiseUntilThrow` stops there.
template <class Detail, class Step = AnyStep>
class Fact {
public:
    using Listener = void (*)(const Detail&);

    constexpr Fact() = default;
    constexpr explicit Fact(Kept kept) : m_kept(kept) {}

    // `listener` is a method of `receiver`, or a lambda that may capture it.
    template <class Receiver, class Method>
    void Subscribe(Step step, Receiver* receiver, Method listener) {
        At(step).Subscribe(receiver, listener);
    }
    template <class Receiver, class Method>
    void Subscribe(Step step, const engine::Ref<Receiver>& receiver, Method listener) {
        At(step).Subscribe(receiver, listener);
    }
    void Subscribe(Step step, Listener listener) { At(step).Subscribe(listener); }
    void Unsubscribe(Step step, Listener listener) { At(step).Unsubscribe(listener); }
    void UnsubscribeAll(const engine::Ref<const engine::Tracked>& receiver) {
        for (engine::Event<const Detail&>& listeners : m_steps)
            listeners.UnsubscribeAll(receiver);
    }

    // For a fact whose listeners need no order.
    void Subscribe(Listener listener)
        requires std::is_same_v<Step, AnyStep>
    {
        Subscribe(AnyStep::Any, listener);
    }
    template <class Receiver, class Method>
    void Subscribe(Receiver* receiver, Method listener)
        requires std::is_same_v<Step, AnyStep>
    {
        Subscribe(AnyStep::Any, receiver, listener);
    }

    void Raise(const Detail& detail) const {
        std::optional<SaveUtils::WithNextSave> kept;
        if (m_kept == Kept::WithNextSave)
            kept.emplace();
        for (const engine::Event<const Detail&>& listeners : m_steps)
            listeners.Raise(detail);
    }
    // The listeners, step by step, until one throws: the rest do not hear it, and the exception is the raiser's.
    void RaiseUntilThrow(const Detail& detail) const {
        std::optional<SaveUtils::WithNextSave> kept;
        if (m_kept == Kept::WithNextSave)
            kept.emplace();
        for (const engine::Event<const Detail&>& listeners : m_steps)
            listeners.RaiseUntilThrow(detail);
    }
    bool HasListeners() const {
        for (const engine::Event<const Detail&>& listeners : m_steps) {
            if (listeners.HasListeners())
                return true;
        }
        return false;
    }

private:
    static constexpr std::size_t kSteps = static_cast<std::size_t>(Step::End);

    engine::Event<const Detail&>& At(Step step) { return m_steps.at(static_cast<std::size_t>(step)); }

    std::array<engine::Event<const Detail&>, kSteps> m_steps;
    Kept m_kept = Kept::AtOnce;
};

} // namespace facts
