#pragma once

#include "engine/prelude.h"

namespace match3 {

// Something that takes time on the board. The Commander starts it, updates it each frame, and drops it when done.
class BaseCommand : public engine::SharedObject {
public:
    Event<Shared<BaseCommand>> DoneEvent;

    bool IsDone() const { return m_isDone; }

    virtual std::string ToString() const { return "BaseCommand"; }
    // Whether the player may not swap while it is queued.
    virtual bool BlocksSwaps() const { return false; }

    virtual void Start() {}
    // Also comes once after a `Done` that was called outside it.
    virtual void Update(float /*deltaTime*/) {}
    // A command calls this on itself. An override cleans up first, then calls this one.
    virtual void Done() {
        m_isDone = true;
        DoneEvent.Raise(Share(this));
    }

private:
    bool m_isDone = false;
};

} // namespace match3
