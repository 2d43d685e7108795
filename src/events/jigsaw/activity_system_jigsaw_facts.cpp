#include "events/jigsaw/activity_system_jigsaw.h"

#include "game/facts/garden_facts.h"

namespace {

// What the player owns may now meet a task that asks to have it.
void CountOwnedObjects(const facts::ObjectsChanged& change) {
    if (change.added)
        ActivitySystem_Jigsaw::Instance().TaskCheck_RefreshHaveObjectGoals();
}

[[maybe_unused]] const bool kListens = (facts::OnObjectsChanged.Subscribe(&CountOwnedObjects), true);

} // namespace
