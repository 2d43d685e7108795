/*
 * Creates scene objects and hands out assets through promises, with three ways of giving them
 * back. A copy made without byKey holds its own handle, a copy made with it holds one count in
 * addressableHandleCache, and an asset from LoadAssetAsync is noted in s_lent until it is
 * returned. SelfReleaseInstance does the giving back for copies when they are destroyed. The
 * preload pool stands apart, with its own cache of handles and a list of keys that were asked for
 * too early.
 */
#include "platform/assets/asset_loader_service.h"

#include "engine/values/lists.h"
#include "platform/assets/asset_fetch_system.h"

using engine::AssetHandle;
using engine::Assets;

namespace Qelm::Addressable {
namespace {

using Object = Ref<SceneObject>;

// The copy's own component receives the handle, so the template stays loaded for as long as the
// copy exists.
Object CopyHolding(const AssetHandle& handle, const std::string& name, const Object& parent) {
    const Object instance = CopyLoadedTemplate(handle, parent);
    if (instance) {
        instance->SetName(name);
        instance->GetOrAddComponent<SelfReleaseInstance>()->SetReleaseInstance(handle);
    }
    return instance;
}

void Settle(const Promise<Object>& promise, const Object& instance, const std::string& error) {
    if (instance)
        promise.Resolve(instance);
    else
        promise.Reject(std::runtime_error(error));
}

} // namespace

REGISTER_COMPONENT(SelfReleaseInstance);

void SelfReleaseInstance::SetReleaseInstance(AssetHandle templateHandle) {
    key.clear();
    releaseType = SelfReleaseType::ReleaseInstance;
    m_handle = std::move(templateHandle);
}

void SelfReleaseInstance::SetReleaseKey(std::string countedKey) {
    key = std::move(countedKey);
    releaseType = SelfReleaseType::ReleaseKey;
}

bool SelfReleaseInstance::Release() {
    // The type is reset as it is read, so an explicit Release followed by the one in OnDestroyed
    // lowers a key's count once, not twice.
    const SelfReleaseType type = std::exchange(releaseType, SelfReleaseType::None);
    if (type == SelfReleaseType::ReleaseKey)
        AssetLoaderService::Release(std::exchange(key, {}));
    else
        m_handle.Release();
    return type != SelfReleaseType::None;
}

Object AssetLoaderService::InstantiatePrefab(const std::string& name, const Object& parent, bool byKey) {
    if (const std::string* address = addressableSimpleNameCache.Find(name))
        return Instantiate(*address, parent, byKey);
    const Object source = GetResourcePrefab(name);
    return source ? engine::Instantiate(source, parent) : nullptr;
}

Promise<Object> AssetLoaderService::InstantiatePrefabAsync(const std::string& name, const Object& parent, bool byKey) {
    if (const std::string* address = addressableSimpleNameCache.Find(name))
        return InstantiateAsync(*address, parent, byKey);
    const Promise<Object> promise;
    // The name has no short-name entry here, so this call takes the built-in path, where byKey
    // plays no part. The promise is already settled when the caller receives it.
    Settle(promise, InstantiatePrefab(name, parent), "InstantiatePrefab prefab not existed!");
    return promise;
}

Object AssetLoaderService::GetResourcePrefab(const std::string& name) {
    const Object source = Assets::Get<SceneObject>(name);
    // The name is set on the shared template itself, not on a copy.
    if (source)
        source->SetName(name);
    return source;
}

Object AssetLoaderService::Instantiate(const std::string& key, const Object& parent, bool byKey) {
    if (key.empty())
        return nullptr;
    // Loading a template adds no holder; CopyCounted adds one for the copy. Two copies of one key
    // therefore leave a count of 2.
    if (byKey)
        return LoadAssetFromKey<SceneObject>(key) ? CopyCounted(key, parent) : nullptr;
    return CopyHolding(Assets::Load<SceneObject>(key), key, parent);
}

Promise<Object> AssetLoaderService::InstantiateAsync(const std::string& key, const Object& parent, bool byKey) {
    const Promise<Object> promise;
    const std::string notFound = "InstantiateAsync prefab Find not!prefabName:" + key;
    if (key.empty()) {
        promise.Reject(std::runtime_error("InstantiateAsync prefabName Empty!"));
    } else if (byKey) {
        LoadAssetAsyncFromKey<SceneObject>(key).Then(
            [=](const Object&) { Settle(promise, CopyCounted(key, parent), notFound); },
            [=](const std::runtime_error& error) { promise.Reject(error); });
    } else {
        Assets::LoadAsync<SceneObject>(key).OnCompleted([=](const AssetHandle& handle) {
            // The copy is named after the file stem, so "ui/panel.prefab" gives "panel", whereas
            // the synchronous Instantiate uses the whole key.
            Settle(promise, CopyHolding(handle, std::filesystem::path(key).stem(), parent), notFound);
        });
    }
    return promise;
}

bool AssetLoaderService::Release(const std::string& key) {
    // The argument may be an address or a short name. It is tried as a cache key first and
    // translated only when no entry has it.
    const std::string address = addressableHandleCache.Contains(key) ? key : AddressOf(key);
    CountedAsset* counted = addressableHandleCache.Find(address);
    // With two holders the first call lowers the count to 1 and returns false, and the second
    // reaches 0 and goes on to release the asset.
    if (!counted || --counted->holders > 0)
        return false;
    // The pointer leads into the map's entry, so the handle must be released before the entry is
    // removed.
    counted->handle.Release();
    addressableHandleCache.Remove(address);
    return true;
}

// An empty `loaded` handle only adds holders to an entry that is there already. A failed first
// load makes no entry, so the result is an empty handle and nothing is counted.
AssetHandle AssetLoaderService::Count(const std::string& key, const AssetHandle& loaded, int holders) {
    if (loaded.Succeeded())
        addressableHandleCache.TryAdd(key, {loaded});
    CountedAsset* counted = addressableHandleCache.Find(key);
    if (!counted)
        return {};
    counted->holders += holders;
    return counted->handle;
}

Object AssetLoaderService::CopyCounted(const std::string& key, const Object& parent) {
    const Object instance = CopyLoadedTemplate(addressableHandleCache.Get(key).handle, parent);
    // The holder is added only once the copy exists, so a failed copy leaves the count as it was.
    // The component gets the same key that is counted, which keeps the later Release matched to
    // it.
    if (instance) {
        instance->GetOrAddComponent<SelfReleaseInstance>()->SetReleaseKey(key);
        Count(key, {}, 1);
    }
    return instance;
}

void AssetLoaderService::Lend(const void* asset, const AssetHandle& handle) {
    s_lent.emplace_back(asset, handle);
}

void AssetLoaderService::TakeBack(const void* asset) {
    // Each loan has its own entry, so an asset that was lent twice must be taken back twice. One
    // call ends the first matching loan only.
    const auto loan = std::ranges::find_if(s_lent, [&](const auto& entry) { return entry.first == asset; });
    if (loan == s_lent.end())
        return;
    loan->second.Release();
    s_lent.erase(loan);
}

Task<> PreloadedSceneObjectPool::PreloadAsync(std::string key) {
    if (_prefabCache.Contains(key))
        co_return;
    const AssetHandle handle = Assets::LoadAsync<SceneObject>(key);
    co_await handle.Completion();
    // A failed load is not stored, so a later preload of the key tries again.
    if (handle.Succeeded())
        _prefabCache.Set(key, handle);
}

Task<> PreloadedSceneObjectPool::PreloadPendingAsync() {
    // The list is emptied before the first wait, so keys that Get notes during the loads are kept
    // for the next call and cannot disturb this loop.
    const std::vector<std::string> keys = std::exchange(_pendingPreloadKeys, {});
    for (const std::string& key : keys)
        co_await PreloadAsync(key);
}

Task<> PreloadedSceneObjectPool::PreloadAllAsync(std::vector<std::string> keys) {
    for (const std::string& key : keys)
        co_await PreloadAsync(key);
    co_await PreloadPendingAsync();
}

Ref<SceneObject> PreloadedSceneObjectPool::Get(const std::string& key, Vector3 position, engine::Quaternion rotation) {
    const AssetHandle* handle = _prefabCache.Find(key);
    if (!handle) {
        // A key is noted once however often it is asked for, and PreloadPendingAsync loads it
        // later.
        engine::AddUnique(_pendingPreloadKeys, key);
        return nullptr;
    }
    const Object copy = engine::Instantiate(handle->Result<SceneObject>(), position);
    copy->SetRotation(rotation);
    return copy;
}

} // namespace Qelm::Addressable
