/*
 * Turns asset paths into scene objects and pictures. A relative path gets the root in front, then
 * the pool is asked, then the prefab cache, and last the engine's assets; a prefab found there is
 * cached and copied. The blocking and the asynchronous loaders share that one cache, which is how
 * InstantiatePrefabAsync can load first and then leave the rest to InstantiatePrefab. The picture
 * lookups go round all of this and write out their full paths.
 */
#include "match3/view/asset_utility.h"

#include "core/extensions/custom_extension.h"
#include "engine/assets/assets.h"
#include "engine/render/picture.h"
#include "match3/view/effects/combo_anim.h"
#include "match3/view/effects/curve_template.h"
#include "match3/view/factory/visuals.h"
#include "match3/view/pools/game_object_pool_manager.h"

namespace match3 {
namespace {

// By full address.
engine::OrderedMap<std::string, Ref<SceneObject>>& PrefabCache() {
    // Built on first use and kept for the life of the program; entries stay until
    // cleanPrefabCache.
    static engine::OrderedMap<std::string, Ref<SceneObject>> cache;
    return cache;
}

// A failed load is not stored, so the next request for that address tries again.
Ref<SceneObject> Remember(std::string_view address, const Ref<SceneObject>& prefab) {
    return prefab ? PrefabCache().Set(address, prefab) : nullptr;
}

// Apply it once: LoadAsset expects a finished address, while InstantiatePrefab adds the root
// itself.
std::string FullAddress(std::string_view path) {
    return fmt::format("{}{}", AssetUtility::kRoot, path);
}

} // namespace

// Without `instantiate` the caller gets the cached prefab itself, so a change made to it would
// show up in later copies.
Ref<SceneObject> AssetUtility::InstantiatePrefab(std::string_view assetName, bool instantiate) {
    const std::string address = FullAddress(assetName);
    const Ref<GameObjectPoolManager> pools = GameObjectPoolManager::Instance();
    // A pooled object is returned as the pool gives it; PlayParticle below is reached for new
    // copies alone.
    if (const Ref<PooledObj> pooled = pools && instantiate ? pools->Get(address) : nullptr)
        return pooled->Object();

    const Ref<SceneObject> prefab = LoadAsset(address);
    if (!prefab || !instantiate)
        return prefab;
    const Ref<SceneObject> copy = Instantiate(prefab);
    CustomExtension::PlayParticle(copy);
    return copy;
}

// The name is taken by value because the coroutine may still need it after the caller's string is
// gone. Once the load has filled the cache, the call at the end finds the prefab there.
Task<Ref<SceneObject>> AssetUtility::InstantiatePrefabAsync(std::string assetName, bool instantiate,
                                                            engine::CancellationToken token) {
    if (!co_await LoadAssetAsync(FullAddress(assetName), token))
        co_return nullptr;
    co_return InstantiatePrefab(assetName, instantiate);
}

Ref<SceneObject> AssetUtility::LoadAsset(std::string_view assetName) {
    const Ref<SceneObject> known = PrefabCache().Get(assetName);
    return known ? known : Remember(assetName, engine::Assets::Get<SceneObject>(assetName));
}

Task<Ref<SceneObject>> AssetUtility::LoadAssetAsync(std::string assetName, engine::CancellationToken token) {
    if (const Ref<SceneObject> known = PrefabCache().Get(assetName))
        co_return known;
    const engine::AssetHandle load = engine::Assets::LoadAsync<SceneObject>(assetName);
    co_await load.Completion();
    // Cancelling does not cut the load short; it is looked at once the load is complete, and then
    // the result is dropped and not cached. The result must be read before the handle is released.
    const Ref<SceneObject> prefab = token.IsCanceled() ? nullptr : load.Result<SceneObject>();
    load.Release();
    co_return Remember(assetName, prefab);
}

void AssetUtility::cleanPrefabCache() {
    PrefabCache().Clear();
}

// Without a pool manager the object is destroyed after the same delay, and checkChildInPool has no
// effect.
void AssetUtility::PoolDestroy(const Ref<SceneObject>& obj, float delay, bool checkChildInPool) {
    if (const Ref<GameObjectPoolManager> pools = GameObjectPoolManager::Instance())
        pools->Release(obj, delay, checkChildInPool);
    else
        Destroy(obj, delay);
}

Ref<SceneObject> AssetUtility::CreateSelectAnim() {
    return Wrap("SelectAnim", MakeVisual("level/grid/SpineSelect", "SpineSelect", 0.61f));
}

// InstantiatePrefab gives an empty Ref for a missing template, and this passes it on instead of
// throwing.
Ref<ComboAnim> AssetUtility::CreateComboAnim() {
    const Ref<SceneObject> object = InstantiatePrefab("level/grid/SpineCombo");
    return object ? object->GetComponent<ComboAnim>() : nullptr;
}

Ref<CurveTemplate> AssetUtility::CreateCurveTemplate(std::string_view name) {
    return MakeVisual(fmt::format("CurveTemplate/{}", name), std::string(name))->GetComponent<CurveTemplate>();
}

Ref<SceneObject> AssetUtility::CreateUsePropAnim(std::string_view name) {
    return MakeCopy(fmt::format("Effects/Spine/{}", name));
}

Ref<SceneObject> AssetUtility::CreateStarStampAnim() {
    const Ref<SceneObject> holder = Wrap("StarStamp", MakeCopy("level/grid/StarStamp"));
    // Scales the object that Wrap returns, whereas CreateSelectAnim hands the same factor to
    // MakeVisual.
    holder->SetLocalScale(Vector3(0.61f));
    return holder;
}

Shared<engine::Picture> AssetUtility::CreateTutorImage(std::string_view name) {
    return engine::Picture::Find(fmt::format("Eliminate/Tutorial/{}", name));
}

Shared<engine::Picture> AssetUtility::GetSkinEditSpriteWithName(std::string_view name) {
    return engine::Picture::Find(fmt::format("Eliminate/Other/Addon/environment/UI/SkinEdit/{}", name));
}

// A missing picture is logged and returned empty, so callers still have to check. The ".png"
// appears in the log message but is not part of the path looked up.
Shared<engine::Picture> AssetUtility::CreateSkinImage(std::string_view skinName) {
    const std::string path = engine::Format("Eliminate/Other/Addon/MapUI/SkinIcons/{0}", skinName);
    const Shared<engine::Picture> picture = engine::Picture::Find(path);
    if (!picture)
        Log::Error("CreateSkinImage Error: {}.png", path);
    return picture;
}

} // namespace match3
