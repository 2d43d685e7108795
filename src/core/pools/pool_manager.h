#pragma once

#include "core/containers/singleton.h"
#include "engine/prelude.h"

#include <deque>
#include <string>

// Keeps large views, such as an area's root, inactive between uses, by the address of their template.
class PoolManager : public SingletonMono<PoolManager> {
public:
    // The one that has waited longest, or a new one; nothing when there is no such template.
    Task<Ref<SceneObject>> SpawnAsync(std::string pathKey, Ref<SceneObject> parent = nullptr, bool active = true);
    static Task<Ref<SceneObject>> CreateOneAsync(std::string address, Ref<SceneObject> parent, bool active);
    // Destroys it instead when `maxCycleCount` are waiting already. A key's first object is always kept.
    void UnSpawn(std::string_view pathKey, const Ref<SceneObject>& gO, int maxCycleCount);

private:
    void OnCreated() override { Object()->SetActive(false); }

    engine::OrderedMap<std::string, std::deque<Ref<SceneObject>>> m_waiting;
};
