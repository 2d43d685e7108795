#pragma once

#include "engine/assets/assets.h"
#include "engine/values/ordered_map.h"
#include "platform/common/singleton.h"

// Holds the template of the object that it sits on, and gives it back when that object is destroyed.
class SelfReleaseInstance2 : public Component {
public:
    engine::AssetHandle templateHandle;

protected:
    void OnDestroyed() override { templateHandle.Release(); }
};

namespace Qelm::Addressable {

// How the addresses of several keys combine for a download.
enum class MergeMode { UseFirst, Union, Intersection };

// Loads assets and instantiates templates by address: at once, with callbacks, or awaited. T is `SceneObject` (a
// template), `TextAsset`, `Picture` or `AudioClip`. A missing asset is never an error, and an empty callback is
// skipped. Wrap a callback that uses an object in `Bind` or `Guard`.
class AssetFetchSystem : public SingletonClass<AssetFetchSystem> {
public:
    using AssetHandle = engine::AssetHandle;
    template <typename T>
    using Asset = engine::AssetPointer<T>;
    template <typename... Args>
    using Callback = std::function<void(Args...)>;

    // The caller keeps the handles of these two, and releases them when it is done with the asset.
    template <typename T>
    AssetHandle LoadAsset(std::string assetName, Callback<Asset<T>> onSuccess = {}, Callback<> onFail = {}) {
        return Report<T>(engine::Assets::Load<T>(std::move(assetName)), std::move(onSuccess), std::move(onFail));
    }
    template <typename T>
    AssetHandle LoadAssetAsync(std::string assetName, Callback<Asset<T>> onSuccess, Callback<> onFail = {}) {
        return Report<T>(engine::Assets::LoadAsync<T>(std::move(assetName)), std::move(onSuccess), std::move(onFail));
    }

    template <typename T>
    void LoadAssetAsync(std::string key, Callback<Asset<T>, AssetHandle> onSuccess, Callback<AssetHandle> onFail,
                        bool autoRelease) {
        engine::Assets::LoadAsync<T>(std::move(key)).OnCompleted([=](AssetHandle handle) {
            if (handle.Succeeded() && onSuccess)
                onSuccess(handle.Result<T>(), handle);
            else if (!handle.Succeeded() && onFail)
                onFail(handle);
            if (autoRelease)
                handle.Release();
        });
    }

    // Kept by name until ReleaseAsset, so only the first load of a name waits.
    template <typename T>
    Task<Asset<T>> LoadAssetAsync(std::string assetName) {
        if (const AssetHandle* cached = _cache.Find(assetName); cached && cached->IsValid())
            co_return cached->Result<T>();
        const AssetHandle handle = engine::Assets::LoadAsync<T>(assetName);
        co_await handle.Completion();
        if (handle.Succeeded())
            _cache.Set(assetName, handle);
        co_return handle.Result<T>();
    }

    void ReleaseAsset(std::string_view assetName);
    void Release(const AssetHandle& handle) { handle.Release(); }
    void Release(const Ref<SceneObject>& instance) { Destroy(instance); }

    // The object is named after its key. Nothing is made under a parent that was destroyed during the wait.
    Ref<SceneObject> Instantiate(const std::string& key, const Ref<SceneObject>& parent = nullptr);
    Task<Ref<SceneObject>> InstantiateAsync(std::string key, Ref<SceneObject> parent = nullptr);
    // Calls back with nothing for an empty key, and not at all for an unknown one.
    AssetHandle InstantiateAsync(const std::string& key, Ref<SceneObject> parent, Callback<Ref<SceneObject>> callback);

    // Replaces the open scenes and calls back with the new one's name. A missing scene gives false and no call.
    Task<bool> LoadSceneAsync(std::string key, Callback<const std::string&> callback = {});

    bool HasKey(const std::string& key);
    Task<> ContainsKeyAsync(std::string key, Callback<bool> result);

    // Every asset ships with the game, so these only find out, a frame later, whether the keys are known.
    // Labels are listed in content/catalog/.
    Task<> DownloadDependenciesAsync(std::vector<std::string> keys, MergeMode mergeMode, Callback<> onSuccess,
                                     Callback<> onFail = {});
    Task<> PreloadAssetsWithCallback(std::string label, Callback<bool> finished);

private:
    template <typename T>
    static AssetHandle Report(AssetHandle request, Callback<Asset<T>> onSuccess, Callback<> onFail) {
        request.OnCompleted([=](AssetHandle handle) {
            if (handle.Succeeded() && onSuccess)
                onSuccess(handle.Result<T>());
            else if (!handle.Succeeded() && onFail)
                onFail();
        });
        return request;
    }

    engine::OrderedSet<std::string> _knownKeys;
    engine::OrderedMap<std::string, AssetHandle> _cache;
};

using AddressableSystem = AssetFetchSystem;

class AddressablesDownloadHelper {
public:
    // Makes sure that a group's assets are on the device. They all ship with the game, so the answer, which comes a
    // frame later, is always yes; an unknown group has nothing to fetch.
    static Task<> CheckAndDownloadGroup(std::string groupName, std::function<void(bool)> onComplete);
};

// A copy of the template that a finished request holds. Nothing when the request failed or `parent` has been destroyed.
Ref<SceneObject> CopyLoadedTemplate(const engine::AssetHandle& handle, const Ref<SceneObject>& parent);

} // namespace Qelm::Addressable

using Qelm::Addressable::AddressableSystem, Qelm::Addressable::AssetFetchSystem;
