#pragma once

#include "engine/prelude.h"

namespace engine {
class Camera;
class CanvasScaler;
} // namespace engine

namespace WqKit {

// Fits its object's camera, and a canvas, to screens of any shape, for a scene laid out at a fixed resolution.
class CameraAdapter : public Component {
public:
    // Raised through the event manager after every fit, with the `Ref<Camera>`.
    static constexpr const char* CAMERA_ADAPTOR_SIZE_CHANGED = "CAMERA_ADAPTOR_SIZE_CHANGED";

    void Describe(Fields& fields) override;

    void RefreshCameraAndUI();
    // The orthographic size at which the design covers a screen of that many pixels.
    float CameraSizeBaseScreen(int width, int height) const;
    // How many times wider the design is than the screen; 0 unless it is wider.
    float CameraScales() const;
    // Places the object at `designY`, corrected for the difference between the design's height and the camera's.
    void SetAdaptedPosBaseScreen(const Ref<SceneObject>& object, float designY) const;

    float pixelsPerUnit = 100;
    float designWidth = 0;
    float designHeight = 0;
    Ref<engine::CanvasScaler> canvasScaler;

    // The screen's size, and half the design's height, in world units.
    Rect cameraSize;
    float designCameraSize = 0;

private:
    void OnCreated() override;
    void OnEnabled() override { RefreshCameraAndUI(); }

    Ref<engine::Camera> m_mainCamera;
};

} // namespace WqKit

using WqKit::CameraAdapter;
