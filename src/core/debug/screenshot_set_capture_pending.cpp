/*
 * Supplies an empty list, so the capture hides and restores nothing.
 */
#include "core/debug/screenshot_set_capture.h"

#include "engine/core/pending.h"

std::vector<Ref<SceneObject>> ScreenshotSetCapture::HudPartsToHide() {
    engine::Pending("hud: parts hidden for screenshots");
    return {};
}
