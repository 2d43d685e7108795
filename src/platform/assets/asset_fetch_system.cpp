/*
 * Turns addresses into loaded assets, scene objects and scenes on top of engine::Assets. The
 * instantiating methods all pass through MakeInstance, which ties the template's handle to the
 * copy, so a template is given back when its copy is destroyed. Assets loaded by name stay in
 * _cache until ReleaseAsset, while the lookups remember the keys they have found in _knownKeys.
 */
#include "platform/assets/asset_fetch_system.h"

#include "engine/render/picture.h"
#include "engine/scene/templates.h"
#include "engine/values/strings.h"

using engine::AssetHandle;
using engine::Assets;

namespace Qelm::Addressable {
namespace {

// Takes over the handle: it is released here when no copy can be made, and otherwise passes to the
// component that releases it with the copy. Callers must not release it as well.
Ref<SceneObject> MakeInstance(const AssetHandle& handle, const std::string& key, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> instance = CopyLoadedTemplate(handle, parent);
    if (!instance) {
        handle.Release();
        return nullptr;
    }
    instance->SetName(key);
    instance->AddComponent<SelfReleaseInstance2>()->templateHandle = handle;
    return instance;
}

} // namespace

Ref<SceneObject> CopyLoadedTemplate(const AssetHandle& handle, const Ref<SceneObject>& parent) {
    const Ref<SceneObject> source = handle.Result<SceneObject>();
    // A null parent that was never set means a root object, while one that was set and has since
    // been destroyed stops the copy.
    return source && (parent || !parent.WasSet()) ? engine::Instantiate(source, parent) : nullptr;
}

void AssetFetchSystem::ReleaseAsset(std::string_view assetName) {
    // The handle is released while the cache still has it, as the name no longer leads to it after
    // the removal.
    _cache.Get(assetName).Release();
    _cache.Remove(assetName);
}

Ref<SceneObject> AssetFetchSystem::Instantiate(const std::string& key, const Ref<SceneObject>& parent) {
    return key.empty() ? nullptr : MakeInstance(Assets::Load<SceneObject>(key), key, parent);
}

Task<Ref<SceneObject>> AssetFetchSystem::InstantiateAsync(std::string key, Ref<SceneObject> parent) {
    if (key.empty())
        co_return nullptr;
    // A template built in the frame that loads it is copied in the next, as both in one would make a long frame,
    // such as that of a large panel's first showing.
    const bool built = engine::Templates::IsBuilt(key);
    // Whether the template was built has to be read before this call, since loading is what builds
    // it.
    const AssetHandle handle = Assets::LoadAsync<SceneObject>(key);
    co_await handle.Completion();
    if (!built && handle.Succeeded())
        co_await WaitFrame();
    co_return MakeInstance(handle, key, parent);
}

AssetHandle AssetFetchSystem::InstantiateAsync(const std::string& key, Ref<SceneObject> parent,
                                               Callback<Ref<SceneObject>> callback) {
    if (key.empty()) {
        if (callback)
            callback(nullptr);
        return {};
    }
    const AssetHandle request = Assets::LoadAsync<SceneObject>(key);
    // The captures are copies because the load can finish after this method has returned. If the
    // parent is destroyed by then, no copy is made, the handle is released and the callback is not
    // called.
    request.OnCompleted([=](const AssetHandle& handle) {
        const Ref<SceneObject> instance = MakeInstance(handle, key, parent);
        if (instance && callback)
            callback(instance);
    });
    return request;
}

Task<bool> AssetFetchSystem::LoadSceneAsync(std::string key, Callback<const std::string&> callback) {
    if (!engine::Templates::Exists(key))
        co_return false;
    co_await engine::World::LoadScene(key);
    if (callback)
        callback(engine::World::ActiveScene());
    co_return true;
}

bool AssetFetchSystem::HasKey(const std::string& key) {
    // Only keys that were found are remembered, so an unknown key is looked up again at each call.
    if (!_knownKeys.Contains(key) && !Assets::Locate(key).empty())
        _knownKeys.Add(key);
    return _knownKeys.Contains(key);
}

Task<> AssetFetchSystem::ContainsKeyAsync(std::string key, Callback<bool> result) {
    co_await WaitFrame();
    // A key like "sheet[icon]" is tested by loading it as a picture, a plain "sheet" by its
    // location alone.
    const bool namesPicture = key.ends_with(']') && engine::Contains(key, '[');
    const bool exists = namesPicture ? Assets::Load<engine::Picture>(key).Succeeded() : !Assets::Locate(key).empty();
    if (result)
        result(exists);
}

Task<> AssetFetchSystem::DownloadDependenciesAsync(std::vector<std::string> keys, MergeMode, Callback<> onSuccess,
                                                   Callback<> onFail) {
    co_await WaitFrame();
    // An empty list counts as all known and so reports success.
    const bool allKnown = std::ranges::all_of(keys, [&](const std::string& key) { return HasKey(key); });
    if (const Callback<>& callback = allKnown ? onSuccess : onFail)
        callback();
}

Task<> AssetFetchSystem::PreloadAssetsWithCallback(std::string label, Callback<bool> finished) {
    co_await WaitFrame();
    if (finished)
        finished(HasKey(label));
}

Task<> AddressablesDownloadHelper::CheckAndDownloadGroup(std::string, std::function<void(bool)> onComplete) {
    co_await WaitFrame();
    if (onComplete)
        onComplete(true);
}

} // namespace Qelm::Addressable
