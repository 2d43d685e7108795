/*
 * Fits backgrounds and canvases to the screen. The two background components scale a sprite until
 * it covers the camera's view, and register for the camera adapter's size event to follow later
 * changes. The canvas component turns its reference resolution to match the orientation it is told
 * of.
 */
#include "match3/view/screen/screen_adapters.h"

#include "core/wq/camera_adapter.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "match3/view/screen/device_orientation_info.h"
#include "platform/common/event_manager.h"

namespace match3 {
namespace {

// The scale at which a sprite covers a camera's view; none when something is missing.
std::optional<float> CoverScale(const Ref<engine::Sprite>& sprite, const Ref<engine::Camera>& camera) {
    const Vector2 size = camera && sprite && sprite->Picture() ? sprite->Picture()->Size() : Vector2(0);
    // A missing camera, sprite or picture also ends up as size 0, so this guards both the
    // divisions and the use of the camera below.
    if (size.x == 0 || size.y == 0)
        return std::nullopt;
    const float height = 2 * camera->orthographicSize;
    // The larger ratio covers both axes. A view of 20 by 10 over a picture of 16 by 10 gives 1.25
    // and 1; 1.25 leaves no gap and overlaps in height.
    return std::max(height * engine::Screen::Aspect() / size.x, height / size.y);
}

void PinToCorner(const Ref<engine::Sprite>& piece, Vector2 corner) {
    if (!piece)
        return;
    const Ref<SceneObject> object = piece->Object();
    object->SetPosition(engine::Camera::Main()->ScreenToWorldPoint(corner * engine::Screen::Size()));
    // The world point brings a depth of its own, so the local one is put back to 0.
    object->SetLocalPosition({Vector2(object->LocalPosition()), 0});
}

} // namespace

REGISTER_COMPONENT(BackgroundAdapter);
REGISTER_COMPONENT(Match3BgFullScreen);
REGISTER_COMPONENT(CanvasScalarAdapter);
REGISTER_COMPONENT(DeviceOrientationInfo);

void BackgroundAdapter::Describe(Fields& fields) {
    fields.Add("sprite", m_sprite);
}

void BackgroundAdapter::OnCreated() {
    // A sprite set through the fields wins over the one on the same object.
    if (!m_sprite)
        m_sprite = GetComponent<engine::Sprite>();
    EventManager::RegisterEvent(CameraAdapter::CAMERA_ADAPTOR_SIZE_CHANGED, this, &BackgroundAdapter::Adapt);
}

void BackgroundAdapter::Adapt(const Ref<engine::Camera>& camera) {
    if (const std::optional<float> scale = CoverScale(m_sprite, camera))
        Object()->SetLocalScale(Vector3(*scale));
}

void Match3BgFullScreen::Describe(Fields& fields) {
    fields.Add("sr", sr);
    fields.Add("sr_lt", sr_lt);
    fields.Add("sr_lb", sr_lb);
    fields.Add("sr_rt", sr_rt);
    fields.Add("sr_rb", sr_rb);
}

void Match3BgFullScreen::OnStarted() {
    EventManager::RegisterEvent(CameraAdapter::CAMERA_ADAPTOR_SIZE_CHANGED, this, &Match3BgFullScreen::OnCameraFitted);
    // Sizes at once instead of waiting for the next size event.
    RefreshSize();
}

void Match3BgFullScreen::RefreshSize() {
    if (const std::optional<float> scale = CoverScale(sr, engine::Camera::Main())) {
        sr->Object()->SetLocalScale({*scale, *scale, 1});
        // Corners come after the scaling, which would move any piece below the background. A scale
        // also proves that there is a main camera, which PinToCorner uses untested.
        RefreshSizeExtra();
    }
}

void Match3BgFullScreen::RefreshSizeExtra() {
    PinToCorner(sr_lt, {0, 1});
    PinToCorner(sr_lb, {0, 0});
    PinToCorner(sr_rt, {1, 1});
    PinToCorner(sr_rb, {1, 0});
}

void CanvasScalarAdapter::OnCreated() {
    const Ref<DeviceOrientationInfo> orientation = DeviceOrientationInfo::Instance();
    orientation->orientationChanged.Subscribe(this, &CanvasScalarAdapter::OrientationChanged);
    // The event reports only changes, so the present orientation is applied by hand.
    OrientationChanged(orientation->IsLandscape());
}

void CanvasScalarAdapter::OrientationChanged(bool isLandscape) {
    Vector2& size = GetComponent<engine::CanvasScaler>()->referenceResolution;
    // Swaps only on a mismatch, so repeated calls are harmless: in landscape 1080 by 1920 becomes
    // 1920 by 1080 and then stays.
    if (isLandscape != (size.x > size.y))
        std::swap(size.x, size.y);
}

} // namespace match3
