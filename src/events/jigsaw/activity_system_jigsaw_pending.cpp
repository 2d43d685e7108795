#include "events/jigsaw/activity_system_jigsaw.h"

#include "engine/core/pending.h"

void ActivitySystem_Jigsaw::AddJigsawTaskAction(GameActionTypeID, const Ref<DrawnObject>&, const std::string&, int,
                                                CategoryID) {
    engine::Pending("events: live events");
}

bool ActivitySystem_Jigsaw::TryAddJigsawCount(int) {
    engine::Pending("events: live events");
    return {};
}

void ActivitySystem_Jigsaw::TaskCheck_RefreshHaveObjectGoals() {
    engine::Pending("events: live events");
}

void ActivitySystem_Jigsaw::TaskCheck_HaveHealedLandTotal() {
    engine::Pending("events: live events");
}

bool ActivitySystem_Jigsaw::IsUnlock() const {
    engine::Pending("events: live events");
    return {};
}

void ActivitySystem_Jigsaw::RecordJigsawTaskContinueWin() {
    engine::Pending("events: live events");
}

void ActivitySystem_Jigsaw::ResetJigsawTaskContinueWin() {
    engine::Pending("events: live events");
}
