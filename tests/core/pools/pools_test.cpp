/*
 * Checks how pooled objects are handed out and taken back, first through a single cache and then
 * through the shared manager. A probe component writes each pool callback into a string, so a test
 * can compare the order of the calls as one text. Both tests build their objects from the one
 * template that the fixture adds.
 */
#include "core/pools/pool_manager.h"
#include "core/pools/u_pool_cache.h"
#include "support/engine_test.h"

namespace {

class PooledPebble : public Component, public IPoolCacheObject {
public:
    std::string history;

    void OnCacheInit() override { history += "made "; }
    void OnCacheReuse() override { history += "out "; }
    void OnCacheRecycle() override { history += "back "; }
};
REGISTER_COMPONENT(PooledPebble);

class Pools : public EngineTest {
protected:
    // A template's address is taken for the rest of the process, so an earlier test here may have added it already.
    Pools() {
        if (!engine::Templates::Exists("Pebble"))
            engine::Templates::AddText("Pebble", "<Template><PooledPebble/></Template>");
    }

    // The request is asynchronous, so two frames are run before its result is read.
    Ref<SceneObject> Spawn() {
        const auto spawning = PoolManager::Instance()->SpawnAsync("Pebble");
        Tick(2);
        return spawning.Result();
    }
};

TEST_F(Pools, ACacheReusesItsEntriesAndOverflowsBeyondThem) {
    CacheObjList<PooledPebble> cache(2, 2);
    const auto first = cache.PopGo("Pebble");
    EXPECT_EQ(cache.GetCacheCount("Pebble"), 1);
    const auto second = cache.PopGo("Pebble");
    const auto extra = cache.PopGo("Pebble");
    ASSERT_TRUE(extra);
    EXPECT_FALSE(cache.Recycle("Pebble", extra));

    first->Object()->SetPosition({1, 2, 3});
    EXPECT_TRUE(cache.Recycle("Pebble", first));
    cache.RecycleAll();
    // A single "back" each: RecycleAll does not recycle the first entry again, which had already
    // gone back on its own.
    EXPECT_EQ(first->history, "made out back ");
    EXPECT_EQ(second->history, "made out back ");
    EXPECT_EQ(first->Object()->Position(), UPoolCache::UnLookPosition);
    EXPECT_EQ(cache.PopGo("Pebble"), first);
    EXPECT_FALSE(cache.PopGo("NoSuchTemplate"));
}

TEST_F(Pools, TheManagerKeepsWhatFitsAndSkipsTheDead) {
    const auto kept = Spawn();
    const auto surplus = Spawn();
    PoolManager::Instance()->UnSpawn("Pebble", kept, 0);
    PoolManager::Instance()->UnSpawn("Pebble", surplus, 0);
    EXPECT_EQ(Spawn(), kept);
    EXPECT_TRUE(kept->IsActiveInHierarchy());
    // The reference turns false because its object was destroyed: only one of the two was kept for
    // reuse.
    EXPECT_FALSE(surplus);

    PoolManager::Instance()->UnSpawn("Pebble", kept, 1);
    engine::DestroyNow(kept);
    EXPECT_TRUE(Spawn());
}

} // namespace
