#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Tracked;

// What an object shares with its handles. It outlives the object for as long as a handle remains. Every object and
// component has one, so it is kept to the smallest block that the allocator hands out for three words.
struct Lifeline {
    Tracked* object;  // null once the memory is gone
    uint64_t id : 63; // counts up, so that nothing need be ordered by address
    bool alive : 1 = true;
    uint32_t holders = 1;
    // The running tweens that name the object as their target, kept by the tweens, so that asking whether one object
    // is tweening needs no search in a crowd.
    uint32_t tweens = 0;

    static void Release(Lifeline* line) {
        if (line && --line->holders == 0)
            delete line;
    }
};

// Base of anything that is held by `Ref`, listens to an `Event` or runs a `Task`. A copy is a new object.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    // Keeps this object's memory for as long as the result is held. Empty for an object with a single owner.
    virtual std::shared_ptr<void> Pin() const { return nullptr; }

    Lifeline* TrackingLine() const { return m_line ? m_line : CreateLine(); }

private:
    Lifeline* CreateLine() const;

    mutable Lifeline* m_line = nullptr;
};

// Base of plain objects that are owned through `Shared` and also need to be `Tracked`. Their tasks keep them alive.
class SharedObject : public Tracked, public std::enable_shared_from_this<SharedObject> {
public:
    std::shared_ptr<void> Pin() const override;
};

} // namespace engine
