/*
 * Bodies for PooledObj and GameObjectPool that touch no object and no stock: each hands the same
 * tag to engine::Pending. The two that yield a pooled object return an empty reference, so a
 * caller has to test the result before using it.
 */
#include "match3/view/pools/game_object_pool.h"

#include "engine/core/pending.h"

namespace match3 {

void PooledObj::Describe(Fields&) {
    engine::Pending("match3: views");
}

void PooledObj::Get() {
    engine::Pending("match3: views");
}

void PooledObj::Release() {
    engine::Pending("match3: views");
}

void PooledObj::PlayParticles() {
    engine::Pending("match3: views");
}

void PooledObj::SetAnimationsState(bool) {
    engine::Pending("match3: views");
}

void PooledObj::UpdateCache() {
    engine::Pending("match3: views");
}

void GameObjectPool::PreLoad(int) {
    engine::Pending("match3: views");
}

Ref<PooledObj> GameObjectPool::CreateOneInstance() {
    engine::Pending("match3: views");
    return {};
}

Ref<PooledObj> GameObjectPool::Get() {
    engine::Pending("match3: views");
    return {};
}

void GameObjectPool::Release(const Ref<PooledObj>&) {
    engine::Pending("match3: views");
}

void GameObjectPool::CutOff(int) {
    engine::Pending("match3: views");
}

void GameObjectPool::RecycleActiveChild() {
    engine::Pending("match3: views");
}

} // namespace match3
