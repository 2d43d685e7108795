#pragma once

#include "engine/scene/world.h"

#include <vector>

// Puts to sleep the roots that the world holds as it is made, such as those of a game that an earlier test in this
// process left up, and wakes them as it goes: a test of the engine alone then draws, hits and finds only what it made,
// as in a process of its own.
class WorldAside {
public:
    WorldAside() {
        for (const engine::Ref<engine::SceneObject>& root : engine::World::Roots()) {
            if (root->IsActive()) {
                root->SetActive(false);
                m_asleep.push_back(root);
            }
        }
    }
    ~WorldAside() {
        for (const engine::Ref<engine::SceneObject>& root : m_asleep) {
            if (root)
                root->SetActive(true);
        }
    }
    WorldAside(const WorldAside&) = delete;
    WorldAside& operator=(const WorldAside&) = delete;

private:
    std::vector<engine::Ref<engine::SceneObject>> m_asleep;
};
