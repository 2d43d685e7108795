#include "core/wq/camera_adapter.h"

#include "core/wq/transform_util.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "platform/common/event_manager.h"

using engine::Screen;

namespace WqKit {
namespace {

constexpr float kReferenceAspect = 16.0f / 9;

} // namespace

REGISTER_COMPONENT(CameraAdapter);

void CameraAdapter::Describe(Fields& fields) {
    fields.Add("pixelsPerUnit", pixelsPerUnit);
    fields.Add("designWidth", designWidth);
    fields.Add("designHeight", designHeight);
    fields.Add("canvasScaler", canvasScaler);
}

void CameraAdapter::OnCreated() {
    if (designWidth != 0 && designHeight != 0) {
        designCameraSize = designHeight * 0.5f / pixelsPerUnit;
        m_mainCamera = GetComponent<engine::Camera>();
    }
    if (!m_mainCamera) {
        SetEnabled(false);
        return;
    }
    if (canvasScaler)
        canvasScaler->referenceResolution = {designWidth, designHeight};
    // Reshaping the window is the desktop's way of turning the device.
    Screen::Changed.Subscribe(this, &CameraAdapter::RefreshCameraAndUI);
    RefreshCameraAndUI();
}

void CameraAdapter::RefreshCameraAndUI() {
    if (!m_mainCamera)
        return;
    const Vector2 screen = Screen::Size();
    const bool isWide = Screen::Aspect() >= kReferenceAspect;
    // The design's width is the height of the wide frame that the scene is laid out in. A narrower screen, an upright
    // one too, keeps that frame's whole width in view and shows more above and below: taking the design's height
    // there instead, as for a frame laid out upright, would show an upright screen a board of half the size that fits.
    const float baseLength = designWidth;
    const float visibleHeight = isWide ? baseLength : baseLength * (screen.y / (screen.x / kReferenceAspect));

    m_mainCamera->orthographicSize = visibleHeight / pixelsPerUnit * 0.5f;
    if (canvasScaler)
        canvasScaler->matchWidthOrHeight = isWide ? 0.0f : 1.0f;
    cameraSize = {0, 0, screen.x / pixelsPerUnit, screen.y / pixelsPerUnit};
    EventManager::ExecuteEvent(CAMERA_ADAPTOR_SIZE_CHANGED, m_mainCamera);
}

float CameraAdapter::CameraSizeBaseScreen(int width, int height) const {
    const Vector2 screen(width, height);
    const bool widthDecides = screen.x / designWidth >= screen.y / designHeight;
    return (widthDecides ? designWidth / (screen.x / screen.y) : designHeight) / pixelsPerUnit * 0.5f;
}

float CameraAdapter::CameraScales() const {
    const float designAspect = designWidth / designHeight;
    return Screen::Aspect() < designAspect ? designAspect / Screen::Aspect() : 0;
}

void CameraAdapter::SetAdaptedPosBaseScreen(const Ref<SceneObject>& object, float designY) const {
    TransformUtil::SetPositionY(object, designCameraSize + designY - m_mainCamera->orthographicSize, true);
}

} // namespace WqKit
