/*
 * Each of these handlers reports itself to engine::Pending with the label "garden: board extras"
 * and leaves the object it is given untouched. The creation handler then returns a default-made
 * Task.
 */
#include "garden/extras/qz_progression_dupe_controller.h"

#include "engine/core/pending.h"

void QzProgressionDupeController::CreateCase(const Ref<DrawnObject>&) {
    engine::Pending("garden: board extras");
}

Task<> QzProgressionDupeController::OnProgressionDupeCaseCreation(Ref<DrawnObject>) {
    engine::Pending("garden: board extras");
    return {};
}

void QzProgressionDupeController::CustomCall_ProgressionDupeDialogOpen(const Ref<DrawnObject>&) {
    engine::Pending("garden: board extras");
}

void QzProgressionDupeController::CustomCall_ProgressionDupePurchasedTap(const Ref<DrawnObject>&) {
    engine::Pending("garden: board extras");
}
