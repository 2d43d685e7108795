#pragma once

#include "engine/prelude.h"

#include <vector>

// Pauses the game, takes a picture of it without the HUD's distractions into the data folder's "screenshots", puts
// everything back and goes.
class ScreenshotSetCapture : public Component {
private:
    void OnStarted() override;
    Routine Capture();

    // The discovery button, the score and the discuss button, while in a level or at home.
    static std::vector<Ref<SceneObject>> HudPartsToHide();
};
