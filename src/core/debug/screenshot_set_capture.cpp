/*
 * Runs the whole capture as one coroutine, started with the component and ending in its
 * destruction. The hidden parts are kept in a local list from the moment they are switched off
 * until they are switched on again, and the time scale is set to 1 afterwards, whatever it was
 * before.
 */
#include "core/debug/screenshot_set_capture.h"

#include "engine/system/application.h"
#include "engine/system/window.h"

REGISTER_COMPONENT(ScreenshotSetCapture);

namespace {

void TakeScreenshot() {
    engine::Window* window = engine::Window::Current();
    if (!window)
        return;
    const std::filesystem::path folder = engine::Application::DataFolder() / "screenshots";
    const std::filesystem::path file = folder / (engine::DateTime::Now().ToString("yyyyMMdd-HHmmss-fff") + ".png");
    // With an error code the call does not throw.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!window->Screenshot(file))
        Log::Warning("Cannot write {}", file.string());
}

} // namespace

void ScreenshotSetCapture::OnStarted() {
    StartRoutine(Capture());
}

Routine ScreenshotSetCapture::Capture() {
    Time::SetScale(0);
    std::vector<Ref<SceneObject>> hidden = HudPartsToHide();
    // Parts already inactive are dropped, so that the restoring loop does not switch on something
    // that was off before.
    std::erase_if(hidden, [](const Ref<SceneObject>& part) { return !part || !part->IsActive(); });
    for (const Ref<SceneObject>& part : hidden)
        part->SetActive(false);

    co_await WaitEndOfFrame();
    TakeScreenshot();
    co_await WaitFrame();

    Time::SetScale(1);
    for (const Ref<SceneObject>& part : hidden) {
        // A part may have been destroyed during the waits.
        if (part)
            part->SetActive(true);
    }
    Destroy(this);
}
