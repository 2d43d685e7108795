/*
 * Gives the push-handling methods bodies that only call engine::Pending with one shared label,
 * then return an empty task or string where a value is due.
 */
#include "services/cloud/snap_message.h"

#include "engine/core/pending.h"

void Snap_Message::SnapShotFirestore() {
    engine::Pending("services: server pushes and documents");
}

void Snap_Message::SnapData(Text, const engine::Json&) {
    engine::Pending("services: server pushes and documents");
}

Task<> Snap_Message::DropItems(std::vector<BundleItem>) {
    engine::Pending("services: server pushes and documents");
    return {};
}

std::string Snap_Message::LocalDataToJson() {
    engine::Pending("services: server pushes and documents");
    return {};
}
