/*
 * Bodies for the pool manager's methods that do no pooling: each passes the same tag to
 * engine::Pending, ignores its arguments and leaves the manager's fields as they are. Where a
 * result is declared, an empty one follows the call, so a caller sees it only if engine::Pending
 * itself returns.
 */
#include "match3/view/pools/game_object_pool_manager.h"

#include "engine/core/pending.h"

namespace match3 {

void GameObjectPoolManager::PoolObjConfig::Describe(Fields&) {
    engine::Pending("match3: views");
}

void GameObjectPoolManager::Describe(Fields&) {
    engine::Pending("match3: views");
}

// An empty result is also what a path without a pool gives, so a caller that tests for that needs
// no further branch.
Ref<PooledObj> GameObjectPoolManager::Get(std::string_view) {
    engine::Pending("match3: views");
    return {};
}

Ref<GameObjectPool> GameObjectPoolManager::FindPool(std::string_view) const {
    engine::Pending("match3: views");
    return {};
}

void GameObjectPoolManager::Release(const Ref<PooledObj>&) {
    engine::Pending("match3: views");
}

void GameObjectPoolManager::Release(const Ref<PooledObj>&, float) {
    engine::Pending("match3: views");
}

void GameObjectPoolManager::Release(const Ref<SceneObject>&, float, bool) {
    engine::Pending("match3: views");
}

void GameObjectPoolManager::PreLoad(PoolPlace) {
    engine::Pending("match3: views");
}

void GameObjectPoolManager::PoolOneObjType(PoolPlace, const PoolObjConfig&) {
    engine::Pending("match3: views");
}

void GameObjectPoolManager::OnSceneLoad(PoolPlace, const Configs&) {
    engine::Pending("match3: views");
}

void GameObjectPoolManager::ClearExceptGlobal() {
    engine::Pending("match3: views");
}

void GameObjectPoolManager::OnCreated() {
    engine::Pending("match3: views");
}

void GameObjectPoolManager::CreateHolders() {
    engine::Pending("match3: views");
}

void GameObjectPoolManager::CreatePool(PoolPlace, const PoolObjConfig&) {
    engine::Pending("match3: views");
}

void GameObjectPoolManager::DropPools(const std::function<bool(int)>&) {
    engine::Pending("match3: views");
}

// The function is taken by value but not run, and the routine handed back is a default-constructed
// one.
Routine GameObjectPoolManager::CallDelay(float, std::function<void()>) {
    engine::Pending("match3: views");
    return {};
}

Routine GameObjectPoolManager::PreLoadSync(PoolPlace) {
    engine::Pending("match3: views");
    return {};
}

} // namespace match3
