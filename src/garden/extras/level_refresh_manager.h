#pragma once

#include "engine/prelude.h"

// Sends the advert bottle drifting in.
class LevelRefreshManager : public Component {
public:
    static inline bool isForceResetTimer = false;
};
