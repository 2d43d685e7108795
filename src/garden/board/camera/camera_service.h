#pragma once

#include "engine/prelude.h"

#include <map>

namespace engine {
class Camera;
}

namespace Qelm::CameraSystem {

class MainCamera;

// A camera that makes itself known to the camera service.
class ABaseCamera : public Component {
public:
    const Ref<engine::Camera>& Camera() const { return m_cam; }
    virtual void Enable() { Switch(true); }
    virtual void Disable() { Switch(false); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Switch(bool on);

    Ref<engine::Camera> m_cam;
};

// The camera of the interface.
class UICamera : public ABaseCamera {
public:
    // Whether it starts from black, or draws over the cameras before it.
    void ActiveBackbufferClearance(bool active);
};

struct CameraModel {
    static inline Ref<CameraSystem::MainCamera> MainCamera;
    static inline Ref<CameraSystem::UICamera> UICamera;
    static inline float ZoomLevel = 15;
    static inline bool HasInitialZoomInBeenDisplayed = false;
    static inline bool LockedForTutor = false;
};

// Keeps the model in step with the cameras that exist.
class CameraService {
public:
    static inline Event<const Ref<CameraSystem::MainCamera>&> MainCameraChanged;
    static inline Event<const Ref<CameraSystem::UICamera>&> UiCameraChanged;
    static inline std::map<int, Vector3> FarmsLastPos;
    static inline std::map<int, float> FarmsLastZoom;

    static void Register(const Ref<ABaseCamera>& camera) { Enter(camera, camera); }
    static void DeRegister(const Ref<ABaseCamera>& camera) { Enter(camera, nullptr); }

    static Ref<CameraSystem::MainCamera>& MainCamera() { return CameraModel::MainCamera; }
    static Ref<CameraSystem::UICamera>& UICamera() { return CameraModel::UICamera; }
    static float& ZoomLevel() { return CameraModel::ZoomLevel; }
    static bool& HasInitialZoomInBeenDisplayed() { return CameraModel::HasInitialZoomInBeenDisplayed; }

    static void FocusPosition(Vector3 position);
    // The garden has no focus by grid position; this moves nothing.
    static void FocusIsoGridPosition(Vector2Int /*gridPosition*/, Vector3 /*offsetPosition*/) {}
    static void UpdateCameraLastState();

private:
    // Stores `entry` in the place of `kind`'s type.
    static void Enter(const Ref<ABaseCamera>& kind, const Ref<ABaseCamera>& entry);
};

} // namespace Qelm::CameraSystem

using Qelm::CameraSystem::CameraService;
