/*
 * Tells a gem-locked chest by category alone: belonging to either of two is enough.
 */
#include "services/utils/qv_utils.h"

#include "data/definitions/category_id.h"
#include "garden/objects/drawn_object.h"

bool QvUtils::IsGemLockedChest(const Ref<DrawnObject>& drawnObject) {
    return drawnObject->HasCategory(CategoryID::EggChests) || drawnObject->HasCategory(CategoryID::NestVaults);
}
