#pragma once

#include "core/time/clocks.h"
#include "engine/prelude.h"

// One slot for a victory chest.
class VictoryChestVO {
public:
    std::string m_chestPrefabName = "Empty";
    engine::DateTime m_timeUnlockStarted = QzDate::UtcNow();
    bool m_hasStartedUnlocking = false;
};
