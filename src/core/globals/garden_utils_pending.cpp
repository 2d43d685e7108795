#include "core/globals/garden_utils.h"

#include "engine/core/pending.h"

void GardenUtils::MakeLootOrbsToHeart() {
    engine::Pending("garden: utilities");
}

std::string GardenUtils::GetFinalMatchObjectDescription(std::string_view, const Shared<MatchObjectDefinition>&) {
    engine::Pending("garden: utilities");
    return {};
}

std::string GardenUtils::ElementColor2ObjectTarget(match3::ElementColor) {
    engine::Pending("garden: utilities");
    return {};
}

void GardenUtils::ExecuteShopCategoryTask(CategoryID) {
    engine::Pending("garden: utilities");
}

auto GardenUtils::FindObjectNames(std::string_view) -> std::optional<ObjectNames> {
    engine::Pending("garden: utilities");
    return {};
}

void GardenUtils::PrepareSeasonItem(std::string_view) {
    engine::Pending("garden: utilities");
}
