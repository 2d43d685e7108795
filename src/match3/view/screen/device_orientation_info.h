#pragma once

#include "core/containers/singleton.h"
#include "engine/prelude.h"

namespace match3 {

// Which way the screen is held. The game is played in landscape only.
class DeviceOrientationInfo : public SingletonMono<DeviceOrientationInfo> {
public:
    Event<bool> orientationChanged; // Carries whether it is landscape.

    bool IsLandscape() const { return true; }
    // The board is laid out once for landscape; a turn of the screen changes nothing.
    void OrientationChangedCallBack(bool /*isLandscape*/) {}
};

} // namespace match3
