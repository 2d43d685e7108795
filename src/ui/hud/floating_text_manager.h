#pragma once

#include "engine/prelude.h"
#include "platform/common/singleton.h"

// Holds the templates of the floating texts.
class FloatingTextManager : public Qelm::Singleton<FloatingTextManager> {
public:
    Ref<SceneObject> PointsAmountPrefabs;
};
