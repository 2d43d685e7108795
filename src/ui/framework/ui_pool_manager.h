#pragma once

#include "engine/prelude.h"

#include <deque>
#include <functional>
#include <utility>

// Keeps interface objects that are used again and again, such as the rows of lists, by the address of their template.
// An object comes back out as it went in, so whoever takes one fills it anew.
class UIPoolManager : public Component {
public:
    using Callback = std::function<void(Ref<SceneObject>)>;
    static constexpr int kDefaultCap = 20;

    // It is part of the "GameUI" object, which asking makes if need be.
    static Ref<UIPoolManager> Instance();

    // A parked object, or else a new one. Gives nothing when there is no such template or the parent goes meanwhile.
    Task<Ref<SceneObject>> Spawn(std::string name, Ref<SceneObject> parent, Vector3 position = Vector3(0),
                                 engine::Quaternion rotation = {1, 0, 0, 0}, Vector3 scale = Vector3(1),
                                 Callback callback = {}, bool active = true);
    Task<Ref<SceneObject>> CreateOneAsync(std::string name, Ref<SceneObject> parent, Vector3 position,
                                          engine::Quaternion rotation, Vector3 scale, Callback callback = {},
                                          bool active = true);

    // The same by callback, which does not run when there is no object. A new one stays where its template puts it.
    void SpawnAsync(std::string name, const Ref<SceneObject>& parent, Callback callback);
    Routine Coroutine_SpawnAsync(std::string name, Ref<SceneObject> parent, Callback callback);
    Routine Coroutine_Create(std::string name, Ref<SceneObject> parent, Callback callback);

    // Sees to it that one of each is parked.
    Task<> WarmSpawn(std::vector<std::string> names);
    // Parks one, unless one is, and reads its pictures ahead: for a panel that is soon to show for the first time.
    // Gives the parked one, or nothing when there is no such template.
    Task<Ref<SceneObject>> Prepare(std::string name);
    // Whether one of these is parked, to be taken by the next spawn.
    bool IsParked(const std::string& name) const;
    // Parks the object, or destroys it when so many are parked already.
    void UnSpawn(const std::string& name, const Ref<SceneObject>& object, int maxCycleCount = kDefaultCap);
    // Parks the objects of a list of rows in its order, passing over an empty one, and leaves the list empty.
    template <class Rows>
    void UnSpawnAll(const std::string& name, Rows& rows, int maxCycleCount = kDefaultCap) {
        for (const auto& row : std::exchange(rows, {})) {
            if (row)
                UnSpawn(name, row->Object(), maxCycleCount);
        }
    }

private:
    void OnCreated() override;
    // The longest-parked object, now under `parent`; empty when there is none or it has been destroyed.
    Ref<SceneObject> Take(const std::string& name, const Ref<SceneObject>& parent);

    static inline Ref<UIPoolManager> s_instance;

    engine::OrderedMap<std::string, std::deque<Ref<SceneObject>>> gOPoollDict;
};
