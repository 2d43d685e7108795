#include "garden/extras/qz_progression_dupe_controller.h"

#include "engine/core/pending.h"

void QzProgressionDupeController::CreateCase(const Ref<DrawnObject>&) {
    engine::Pending("garden: board extras");
}
