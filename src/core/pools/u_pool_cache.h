#pragma once

#include "core/containers/singleton.h"
#include "core/pools/cache_obj_list.h"

#include <memory>

class Cell;
class DrawnObject;

// The pools of board cells and life particles, under one root that outlasts the scenes.
class UPoolCache : public Singleton<UPoolCache> {
public:
    // Where free objects wait, out of the camera's view.
    static inline const Vector3 UnLookPosition{0, -1000, 0};

    UPoolCache();

    Ref<Cell> PopCell(const std::string& templateName);
    Ref<DrawnObject> PopLifeParticle(const std::string& templateName);
    // An icon, or a particle that is not the pool's, is destroyed instead.
    void PushLifeParticle(const Ref<DrawnObject>& obj);
    // Takes everything back.
    void SceneChangeCleanup();

    const Ref<SceneObject> rootContainer;

private:
    // Each is made when first needed.
    std::unique_ptr<CacheObjList<Cell>> m_cells;
    std::unique_ptr<CacheObjList<DrawnObject>> m_lifeParticles;
};
