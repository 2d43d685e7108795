#pragma once

#include "engine/prelude.h"
#include "platform/common/singleton.h"

// Holds the templates of the floating texts.
class FloatingTextManager : public Qelm::Singleton<FloatingTextManager> {
public:
    void Describe(Fields& fields) override {
        fields.Add("ChainTextPrefabs", ChainTextPrefabs);
        fields.Add("PointsAmountPrefabs", PointsAmountPrefabs);
    }

    // One for each length of a chain of merges.
    std::vector<Ref<SceneObject>> ChainTextPrefabs;
    Ref<SceneObject> PointsAmountPrefabs;
};
