/*
 * Loads materials by address ahead of use and hands them out from one static cache. A preload
 * claims its address in `_loading`, waits for a text asset, and caches the material that the text
 * describes; the getters only look in the cache and never start a load.
 */
#include "ui/framework/material_cache_manager.h"

#include "engine/assets/assets.h"

using engine::Material, engine::TextAsset;

Task<> MaterialCacheManager::PreloadAsync(std::string address) {
    // The insert is reached only for an uncached address and fails if it is already claimed. A
    // second caller may therefore finish before the material is there.
    if (IsLoaded(address) || !_loading.insert(address).second)
        co_return;
    const engine::AssetHandle request = engine::Assets::LoadAsync<TextAsset>("materials/" + address);
    co_await request.Completion();
    const Shared<TextAsset> description = request.Result<TextAsset>();
    request.Release();

    // Before anything that can fail, so that a later preload tries again.
    _loading.erase(address);
    if (description) {
        _cache.Set(address, Material::Get(engine::Trim(description->text)));
    } else {
        Log::Error("[MaterialCache] 加载失败: {}", address);
    }
}

Task<> MaterialCacheManager::PreloadAsync(std::vector<std::string> addresses) {
    std::vector<Task<>> loads;
    for (std::string& address : addresses)
        loads.push_back(PreloadAsync(std::move(address)));
    return engine::WhenAll(std::move(loads));
}

Shared<Material> MaterialCacheManager::Get(const std::string& address) {
    if (!IsLoaded(address))
        Log::Error("[MaterialCache] 未预加载: {}", address);
    return _cache.Get(address);
}

Shared<Material> MaterialCacheManager::GetInstance(const std::string& address) {
    const Shared<Material> material = Get(address);
    return material ? material->Copy() : nullptr;
}

void MaterialCacheManager::Clear() {
    _cache.Clear();
    // A load already waiting is not stopped here: it still stores its material when it resumes.
    _loading.clear();
}
