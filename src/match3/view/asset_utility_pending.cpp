#include "match3/view/asset_utility.h"

#include "engine/core/pending.h"

namespace match3 {

Ref<SceneObject> AssetUtility::InstantiatePrefab(const std::string&) {
    engine::Pending("match3: views");
    return {};
}

Ref<Addition> AssetUtility::CreateAddition(const Shared<AdditionModel>&, bool) {
    engine::Pending("match3: views");
    return {};
}

} // namespace match3
