#pragma once

#include "engine/core/ref.h"

#include <cstddef>
#include <memory>

namespace engine {

// What scene objects and components have in common: the scene owns them until they are destroyed, and their memory
// goes at the end of the frame in which the last pin does.
class Destroyable : public SharedObject {
public:
    Destroyable() = default;
    Destroyable(const Destroyable&) = delete;
    Destroyable& operator=(const Destroyable&) = delete;

    bool IsDestroyed() const { return !TrackingLine()->alive; }

    // How many objects and components a frame frees at most.
    static constexpr size_t kFreedPerFrame = 2000;

    // The end of the frame's work: carries out what is due, and frees what nothing pins any more, up to the share of
    // a frame; the rest are freed in the frames after.
    static void DestroyDue();
    static void FreeUnpinned();

protected:
    // Hands a new object to the scene.
    static void Adopt(Destroyable* object);
    // The last step of `TearDown`: handles test false from here on.
    void Expire();

    bool m_tearingDown = false;

private:
    friend void DestroyNow(const Ref<Destroyable>& target);

    virtual void TearDown() = 0;

    std::shared_ptr<Destroyable> m_self;
};

// Destroys a component, or an object with its components and children, at the end of the frame or after `delay`
// seconds of game time. Harmless for one that is already gone.
void Destroy(const Ref<Destroyable>& target, float delay = 0);
void DestroyNow(const Ref<Destroyable>& target);

} // namespace engine
