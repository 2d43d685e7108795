#pragma once

#include "engine/prelude.h"

// The offer of a timed bundle, on the HUD.
class Modal_TimedBundle : public Component {
public:
    // Grants the bundle once its pack is paid.
    Task<> AwardBundleContents();
};
