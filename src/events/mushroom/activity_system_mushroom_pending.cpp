#include "events/mushroom/activity_system_mushroom.h"

#include "engine/core/pending.h"

void ActivitySystem_Mushroom::AddTaskPoints(const Ref<DrawnObject>&) {
    engine::Pending("events: mushroom");
}
