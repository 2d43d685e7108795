#pragma once

#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/prelude.h"
#include "engine/values/ordered_map.h"
#include "platform/common/promise.h"

namespace Qelm::Addressable {

enum class SelfReleaseType { None, ReleaseInstance, ReleaseKey };

// Gives its object's asset back when the object is destroyed.
class SelfReleaseInstance : public Component {
public:
    // The object holds its own request for its template,
    void SetReleaseInstance(engine::AssetHandle templateHandle = {});
    // or one count of a key of AssetLoaderService.
    void SetReleaseKey(std::string countedKey);
    // False when there is nothing left to give back.
    virtual bool Release();

protected:
    void OnDestroyed() override { Release(); }

private:
    std::string key;
    SelfReleaseType releaseType = SelfReleaseType::None;
    engine::AssetHandle m_handle;
};

// Loads and instantiates with promises, and counts the holders of what is loaded by key, so that a template stays
// until the last of its instances has gone.
class AssetLoaderService {
public:
    template <typename T>
    using Asset = engine::AssetPointer<T>;
    using Object = Ref<SceneObject>;

    // A name without an entry in the table of short names is a built-in template.
    static Object InstantiatePrefab(const std::string& name, const Object& parent = nullptr, bool byKey = false);
    static Promise<Object> InstantiatePrefabAsync(const std::string& name, const Object& parent = nullptr,
                                                  bool byKey = false);
    static Object GetResourcePrefab(const std::string& name);

    static Object Instantiate(const std::string& key, const Object& parent = nullptr, bool byKey = false);
    static Promise<Object> InstantiateAsync(const std::string& key, const Object& parent = nullptr, bool byKey = false);

    // Counted: each load of anything but a template wants one Release(key).
    template <typename T>
    static Asset<T> LoadAssetFromKey(const std::string& key) {
        const bool isCached = addressableHandleCache.Contains(key);
        return Count(key, isCached ? engine::AssetHandle() : engine::Assets::Load<T>(key), HoldsPerLoad<T>)
            .template Result<T>();
    }
    template <typename T>
    static Promise<Asset<T>> LoadAssetAsyncFromKey(const std::string& key) {
        if (!addressableHandleCache.Contains(key))
            return Request<T>(key, [key](const engine::AssetHandle& handle) { Count(key, handle, HoldsPerLoad<T>); });
        const Promise<Asset<T>> promise;
        promise.Resolve(LoadAssetFromKey<T>(key));
        return promise;
    }

    // Not counted: the asset is given back with ReleaseAsset.
    template <typename T>
    static Promise<Asset<T>> LoadAssetAsync(const std::string& key) {
        return Request<T>(key, [](const engine::AssetHandle& handle) { Lend(handle.Result<T>().Get(), handle); });
    }
    static Promise<Shared<engine::AudioClip>> GetAudioClipAsync(const std::string& name) {
        return LoadAssetAsync<engine::AudioClip>(AddressOf(name));
    }
    template <typename T>
    static Promise<Asset<T>> GetScriptObjectAsync(const std::string& name) {
        return LoadAssetAsync<T>(AddressOf(name));
    }
    template <typename Pointer>
    static void ReleaseAsset(const Pointer& asset) {
        TakeBack(asset.Get());
    }

    // True when this was the key's last holder.
    static bool Release(const std::string& key);
    static void Release(const engine::AssetHandle& handle) { handle.Release(); }

    // From short name to address.
    static inline engine::OrderedMap<std::string, std::string> addressableSimpleNameCache;

private:
    struct CountedAsset {
        engine::AssetHandle handle;
        int holders = 0;
    };

    // A template is held by its instances, not by its loads.
    template <typename T>
    static constexpr int HoldsPerLoad = std::is_same_v<T, SceneObject> ? 0 : 1;

    template <typename T>
    static Promise<Asset<T>> Request(const std::string& key, std::function<void(const engine::AssetHandle&)> keep) {
        const Promise<Asset<T>> promise;
        engine::Assets::LoadAsync<T>(key).OnCompleted([=](const engine::AssetHandle& handle) {
            if (!handle.Succeeded()) {
                promise.Reject(std::runtime_error("LoadAssetAsync: the status or result is in error for " + key));
                return;
            }
            keep(handle);
            promise.Resolve(handle.Result<T>());
        });
        return promise;
    }

    // Adds holders to the key, whose entry `loaded` starts if it has none. Gives the handle of the entry.
    static engine::AssetHandle Count(const std::string& key, const engine::AssetHandle& loaded, int holders);
    static Object CopyCounted(const std::string& key, const Object& parent);
    static void Lend(const void* asset, const engine::AssetHandle& handle);
    static void TakeBack(const void* asset);
    static std::string AddressOf(const std::string& name) { return addressableSimpleNameCache.Get(name, name); }

    static inline engine::OrderedMap<std::string, CountedAsset> addressableHandleCache;
    static inline std::vector<std::pair<const void*, engine::AssetHandle>> s_lent;
};

// Loads templates ahead of time, so that copies can be had without waiting. It keeps them for the whole run.
class PreloadedSceneObjectPool {
public:
    static Task<> PreloadAsync(std::string key);
    static Task<> PreloadPendingAsync();
    static Task<> PreloadAllAsync(std::vector<std::string> keys);

    // A new root object. A key that was not preloaded gives nothing, and is noted for the next preload.
    static Ref<SceneObject> Get(const std::string& key, Vector3 position = {},
                                engine::Quaternion rotation = {1, 0, 0, 0});

private:
    static inline engine::OrderedMap<std::string, engine::AssetHandle> _prefabCache;
    static inline std::vector<std::string> _pendingPreloadKeys;
};

using PreloadedGameObjectPool = PreloadedSceneObjectPool;

} // namespace Qelm::Addressable

using Qelm::Addressable::AssetLoaderService, Qelm::Addressable::SelfReleaseInstance;
using Qelm::Addressable::PreloadedGameObjectPool, Qelm::Addressable::PreloadedSceneObjectPool;
