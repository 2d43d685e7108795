#pragma once

#include "engine/prelude.h"

namespace match3 {

class Addition;
class AdditionModel;

// Makes the match-3 mode's scene objects and views from their templates, through the pools.
class AssetUtility {
public:
    static Ref<SceneObject> InstantiatePrefab(const std::string& assetName);
    static Ref<Addition> CreateAddition(const Shared<AdditionModel>& model, bool mask);
};

} // namespace match3
