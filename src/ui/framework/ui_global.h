#pragma once

#include "engine/async/cancellation.h"
#include "engine/prelude.h"

// Helpers that many panels share.
class UIGlobal {
public:
    // The pop of a card.
    static Task<> DoCardTweenScale(Ref<SceneObject> tweenRoot, float delay = 0, engine::CancellationToken token = {});
};
