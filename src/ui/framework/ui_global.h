#pragma once

#include "engine/async/cancellation.h"
#include "engine/prelude.h"

// Helpers that many panels share.
class UIGlobal {
public:
    // The object that stands for a reward in the current season; at present every reward stands for itself.
    static std::string TryGetSeasonItemNowPrefab(const std::string& name) { return name; }

    // The pop of a card.
    static Task<> DoCardTweenScale(Ref<SceneObject> tweenRoot, float delay = 0, engine::CancellationToken token = {});
};
