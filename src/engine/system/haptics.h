#pragma once

#include "engine/core/event.h"

namespace engine {

enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None,
};

// The device's vibration motor. A host that has one listens to `Played`; on a desktop a pulse only reaches the log.
class Haptics {
public:
    static void Play(HapticType type);
    static Event<HapticType>& Played();

    static inline bool isActive = true;
    // Set by a host whose motor can vary its strength.
    static inline bool hasAmplitudeControl = false;
};

} // namespace engine
