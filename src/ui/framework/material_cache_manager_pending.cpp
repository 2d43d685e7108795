/*
 * Each method here reports to `engine::Pending` under the same label and touches neither the cache
 * nor the loading set; those with a result return an empty one, so callers get no material.
 */
#include "ui/framework/material_cache_manager.h"

#include "engine/core/pending.h"

Task<> MaterialCacheManager::PreloadAsync(std::string) {
    engine::Pending("ui: framework");
    return {};
}

Task<> MaterialCacheManager::PreloadAsync(std::vector<std::string>) {
    engine::Pending("ui: framework");
    return {};
}

Shared<engine::Material> MaterialCacheManager::Get(const std::string&) {
    engine::Pending("ui: framework");
    return {};
}

Shared<engine::Material> MaterialCacheManager::GetInstance(const std::string&) {
    engine::Pending("ui: framework");
    return {};
}

void MaterialCacheManager::Clear() {
    engine::Pending("ui: framework");
}
