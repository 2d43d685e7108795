/*
 * Keeps one GameObjectPool per template path, grouped under a holder for each place. On creation
 * the manager makes the holders and starts filling the global pools over several frames. Entering
 * another place drops the pools that do not serve it, then sizes that place's pools one
 * configuration per frame while PreloadProgress rises. Objects are borrowed by path and find their
 * way back through the pool noted on them.
 */
#include "match3/view/pools/game_object_pool_manager.h"

#include "engine/assets/assets.h"
#include "match3/view/asset_utility.h"

namespace match3 {
namespace {

// The names serve both as field names for the configurations and as parts of the holders' names.
constexpr std::pair<PoolPlace, std::string_view> kPlaces[] = {
    {PoolPlace::Map, "Map"}, {PoolPlace::Level, "Level"}, {PoolPlace::Global, "Global"}};

// What a frame spends on the shared pools as they are filled: a copy counts one, reading a template as many copies.
constexpr int kFillPerFrame = 40;
// One frame's budget of 40 thus covers a template and 32 copies.
constexpr int kTemplateCost = 8;

// The template's full address, in lower case.
std::string KeyOf(std::string_view path) {
    // The test runs before lowering, so a full address must spell the root just as kRoot does.
    // After that, case no longer matters for a key.
    if (path.starts_with(AssetUtility::kRoot))
        return engine::ToLower(path);
    return engine::ToLower(fmt::format("{}{}", AssetUtility::kRoot, path));
}

} // namespace

REGISTER_COMPONENT(GameObjectPoolManager);

void GameObjectPoolManager::PoolObjConfig::Describe(Fields& fields) {
    fields.Add("path", path);
    fields.Add("count", countConfig);
    fields.Add("resource", resource);
    fields.Add("group", pGroup);
}

void GameObjectPoolManager::Describe(Fields& fields) {
    for (const auto& [place, name] : kPlaces)
        fields.Add(name, m_poolConfig[place]);
}

void GameObjectPoolManager::OnCreated() {
    // A second manager removes itself and leaves the first one's holders and pools in charge.
    if (s_instance)
        return Destroy(Object());
    s_instance = this;
    Object()->KeepAcrossScenes();
    // The holders must exist before the fill routine makes pools below them.
    CreateHolders();
    StartRoutine(FillGlobalPools());
}

void GameObjectPoolManager::CreateHolders() {
    for (const auto& [place, name] : kPlaces)
        m_holders[place] = SceneObject::Create(fmt::format("{0} pool{0}", name), Object());
}

Ref<GameObjectPool> GameObjectPoolManager::FindPool(std::string_view path) const {
    return m_pools.Get(KeyOf(path));
}

Ref<PooledObj> GameObjectPoolManager::Get(std::string_view path) {
    const Ref<GameObjectPool> pool = FindPool(path);
    // No pool is made on demand; a path without one gives null.
    return pool ? pool->Get() : nullptr;
}

void GameObjectPoolManager::Release(const Ref<PooledObj>& obj) {
    if (obj && obj->pool)
        obj->pool->Release(obj);
}

void GameObjectPoolManager::Release(const Ref<PooledObj>& obj, float delay) {
    if (!obj)
        return;
    // Notes the use count at the time of the call. If the object was noted at use 3, came back
    // early and went out again as use 4, the late return does nothing.
    const auto takeBack = [obj, use = obj->UseCount()] {
        if (!obj || obj->UseCount() != use)
            return;
        if (obj->pool)
            return obj->pool->Release(obj);
        // An object that no pool owns cannot be kept for reuse, so it is destroyed.
        obj->Object()->SetParent(nullptr);
        Destroy(obj->Object());
    };
    if (delay > 0)
        StartRoutine(CallDelay(delay, takeBack));
    else
        takeBack();
}

void GameObjectPoolManager::Release(const Ref<SceneObject>& obj, float delay, bool checkChildren) {
    if (!obj)
        return;
    const Ref<PooledObj> own = obj->GetComponent<PooledObj>();
    if (checkChildren) {
        // Nested pooled objects go back to their own pools; left in place, they would share the
        // fate of the outer object. The outer one is skipped here because it is handled last.
        for (const Ref<PooledObj>& nested : obj->GetComponentsInChildren<PooledObj>(true)) {
            if (nested != own)
                Release(nested, delay);
        }
    }
    if (own)
        Release(own, delay);
    else
        Destroy(obj, delay);
}

// The function is taken by value so that it lives in the coroutine through the wait; a reference
// could outlast its target.
Routine GameObjectPoolManager::CallDelay(float time, std::function<void()> func) {
    co_await WaitSeconds(time);
    func();
}

void GameObjectPoolManager::PreLoad(PoolPlace place) {
    for (PoolObjConfig& config : GetConfig(place)) {
        // Only global pools take their size straight from the configured count; other places use
        // countReal as it stands.
        if (place == PoolPlace::Global)
            config.countReal = config.countConfig;
        PoolOneObjType(place, config);
    }
}

// Brings the number of free instances to the configured one. For a count of 10, a pool with 4 free
// gains 6 and one with 12 free loses 2. Instances in use do not enter the sum.
void GameObjectPoolManager::PoolOneObjType(PoolPlace place, const PoolObjConfig& config) {
    const int count = config.countReal;
    const Ref<GameObjectPool> pool = FindPool(config.path);
    if (!pool) {
        if (count > 0)
            CreatePool(place, config);
        return;
    }
    pool->CutOff(count);
    if (count < 1) {
        // CutOff has destroyed the pool by now, so its key must go too, or FindPool would still
        // look to it.
        m_pools.Remove(KeyOf(config.path));
        return;
    }
    pool->Object()->SetParent(GetHolder(place), false);
    pool->PreLoad(count - pool->CountInactive());
}

Ref<GameObjectPool> GameObjectPoolManager::CreatePool(PoolPlace place, const PoolObjConfig& config,
                                                      std::optional<int> count) {
    // When the asset cannot be had, no pool is registered and the caller gets null.
    const Ref<SceneObject> source = engine::Assets::Get<SceneObject>(KeyOf(config.path));
    if (!source)
        return nullptr;
    const auto pool = SceneObject::Create(config.path, GetHolder(place))->AddComponent<GameObjectPool>();
    pool->prefab = source->GetComponent<PooledObj>();
    if (!pool->prefab) {
        // A template without the component gets it on an inactive copy, which leaves the loaded
        // asset itself unchanged.
        const Ref<SceneObject> copy = Instantiate(source, pool->Object());
        copy->SetActive(false);
        pool->prefab = copy->AddComponent<PooledObj>();
        pool->prefab->place = static_cast<int>(place);
        pool->prefab->resource = config.resource;
        pool->prefab->scriptIsDynamicAdded = true;
    }
    // A template that brings its own PooledObj decides its places itself, whatever place was
    // passed in. DropPools later judges by this value.
    pool->place = pool->prefab->place;
    pool->path = config.path;
    pool->PreLoad(count.value_or(config.countReal));
    m_pools.Set(KeyOf(config.path), pool);
    return pool;
}

void GameObjectPoolManager::OnSceneLoad(PoolPlace place, const Configs& neadAdded) {
    // Added even if the place stays the same and the call returns early below.
    engine::AddRange(GetConfig(place), neadAdded);
    // Ends a preload still under way, which would otherwise go on writing PreloadProgress beside
    // the new one.
    StopAllRoutines();
    if (place == m_curPlace && !ForceRefreshReloadCurScene()) {
        PreloadProgress = 1;
        return;
    }
    PreloadProgress = 0;
    m_curPlace = place;
    DynamicConfigPool();
    // Places are bits: entering Level (2) drops a pool marked 1, but keeps one marked 3 or the
    // global 4095.
    DropPools([place](int places) { return (places & static_cast<int>(place)) == 0; });
    StartRoutine(PreLoadSync(place));
}

Routine GameObjectPoolManager::PreLoadSync(PoolPlace place) {
    // The list is fetched and indexed anew each round, so no reference into it is held across a
    // wait.
    for (size_t done = 0; done < GetConfig(place).size(); ++done) {
        PoolOneObjType(place, GetConfig(place)[done]);
        PreloadProgress = static_cast<float>(done + 1) / static_cast<float>(GetConfig(place).size());
        co_await WaitFrame();
    }
    // Needed for an empty list, where the loop never sets the progress.
    PreloadProgress = 1;
}

// Made all at once, the shared pools held up the first level's coming by a frame of several milliseconds. The level
// waits for them before it builds its board; what runs short later is made as it is asked for.
Routine GameObjectPoolManager::FillGlobalPools() {
    // The scene's first frame is full enough with its own building.
    co_await WaitFrame();
    int left = kFillPerFrame;
    for (size_t index = 0; index < GetConfig(PoolPlace::Global).size(); ++index) {
        GetConfig(PoolPlace::Global)[index].countReal = GetConfig(PoolPlace::Global)[index].countConfig;
        // A copy, because the list may grow during a wait and move its elements.
        const PoolObjConfig config = GetConfig(PoolPlace::Global)[index];
        if (config.countReal < 1 || FindPool(config.path))
            continue;
        // A template is read only if the frame can still pay for it in full.
        if (left < kTemplateCost) {
            co_await WaitFrame();
            left = kFillPerFrame;
        }
        left -= kTemplateCost;
        // May be 0 when just the template's cost was left; the pool then starts empty and fills
        // from the next frame on. With a full budget and a count of 50, 32 are made now and 18 a
        // frame later.
        int made = std::min(left, config.countReal);
        const Ref<GameObjectPool> pool = CreatePool(PoolPlace::Global, config, made);
        left -= made;
        while (pool && made < config.countReal) {
            if (left <= 0) {
                co_await WaitFrame();
                left = kFillPerFrame;
                // Goes back to the loop's condition, so the pool is tested again after the wait.
                continue;
            }
            const int now = std::min(left, config.countReal - made);
            pool->PreLoad(now);
            made += now;
            left -= now;
        }
    }
    m_globalPoolsFilled = true;
}

void GameObjectPoolManager::ClearExceptGlobal() {
    // Compares the whole value, not single bits, so a pool shared by Map and Level is dropped as
    // well.
    DropPools([](int places) { return places != static_cast<int>(PoolPlace::Global); });
    PreloadProgress = 1;
    // With no current place, the next OnSceneLoad for a real place does not return early but fills
    // its pools.
    m_curPlace = PoolPlace::None;
}

void GameObjectPoolManager::DropPools(const std::function<bool(int place)>& isUnwanted) {
    for (const std::string& key : m_pools.Keys()) {
        if (const Ref<GameObjectPool> pool = m_pools.At(key); isUnwanted(pool->place)) {
            Destroy(pool->Object());
            m_pools.Remove(key);
        }
    }
}

// The pointers lead into the current place's configuration list, so they hold only until that list
// grows, as it may in OnSceneLoad.
std::map<PoolGroup, std::vector<GameObjectPoolManager::PoolObjConfig*>> GameObjectPoolManager::GroupedPool() {
    std::map<PoolGroup, std::vector<PoolObjConfig*>> groups;
    for (PoolObjConfig& config : GetConfig(m_curPlace))
        groups[config.pGroup].push_back(&config);
    return groups;
}

} // namespace match3
