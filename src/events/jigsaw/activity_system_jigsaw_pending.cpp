#include "events/jigsaw/activity_system_jigsaw.h"

#include "engine/core/pending.h"

void ActivitySystem_Jigsaw::TaskCheck_RefreshHaveObjectGoals() {
    engine::Pending("events: jigsaw");
}
