/*
 * Defines ExecuteShopCategoryTask as one engine::Pending call that ignores the category.
 */
#include "core/globals/garden_utils.h"

#include "engine/core/pending.h"

void GardenUtils::ExecuteShopCategoryTask(CategoryID) {
    engine::Pending("events: shop tasks");
}
