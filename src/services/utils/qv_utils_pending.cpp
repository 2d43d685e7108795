/*
 * Hands the chest test to engine::Pending; if that returns, answers false.
 */
#include "services/utils/qv_utils.h"

#include "engine/core/pending.h"

bool QvUtils::IsGemLockedChest(const engine::Ref<DrawnObject>&) {
    engine::Pending("services: server pushes and documents");
    return {};
}
