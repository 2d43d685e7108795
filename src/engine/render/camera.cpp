/*
 * Keeps a list of the cameras that are enabled, in the order they were enabled, from which the
 * main one and the drawing order are taken. World and screen points convert through one transform,
 * worked out afresh at each call from the object's placement, the screen's size and the half
 * height, so nothing needs updating when any of these change.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

std::vector<Ref<Camera>>& LiveCameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

std::uint32_t MaskOfNames(std::string_view names) {
    std::uint32_t mask = 0;
    for (const std::string_view name : SplitField(names, ',')) {
        mask |= Layers::MaskOf(name);
    }
    return mask;
}

} // namespace

REGISTER_COMPONENT(Camera);

void Camera::Describe(Fields& fields) {
    fields.Add("orthographicSize", orthographicSize);
    fields.Add("keepsWidthOfAspect", keepsWidthOfAspect);
    fields.Add("depth", depth);
    fields.Add("cullingMask", cullingMask);
    fields.Add("background", background);
    // Both shorthands set the whole mask, so where both are given the later one applied wins.
    fields.Shorthand("layers", [this](std::string_view names) { cullingMask = MaskOfNames(names); });
    fields.Shorthand("exceptLayers", [this](std::string_view names) { cullingMask = ~MaskOfNames(names); });
}

void Camera::OnEnabled() {
    LiveCameras().emplace_back(this);
}

void Camera::OnDisabled() {
    std::erase(LiveCameras(), this);
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : LiveCameras()) {
        if (camera->Object()->Tag() == "MainCamera") {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
    std::vector<Ref<Camera>> cameras = LiveCameras();
    // Stable, so that cameras of equal depth stay in the order they were enabled.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

float Camera::HalfHeight() const {
    const float aspect = Aspect();
    if (aspect <= 0 || aspect >= keepsWidthOfAspect)
        return orthographicSize;
    // With a size of 5, a kept shape of 1.5 and a screen of 0.75, this gives 10; a widest half
    // height of 8 cuts it to 8, but one of 3 gives 5, never less than the orthographic size.
    const float widened = orthographicSize * keepsWidthOfAspect / aspect;
    return widestHalfHeight > 0 ? std::max(orthographicSize, std::min(widened, widestHalfHeight)) : widened;
}

Rect Camera::VisibleRect() const {
    // A turned camera gets the upright box around its view, which is larger than what it shows.
    return WorldToScreen().Inverse().Around({0, 0, Screen::Size().x, Screen::Size().y});
}

// The object's scale is ignored: only the orthographic size zooms.
Affine Camera::WorldToScreen() const {
    const Affine placement = Affine::From(Object()->WorldMatrix());
    const Vector2 right = Normalized(placement.Direction({1, 0}));
    // Its length is the pixels to a world unit: 108 for a screen 1080 high and a half height of 5.
    const Vector2 axis = (right == Vector2(0) ? Vector2(1, 0) : right) * (Screen::Size().y / (2 * HalfHeight()));
    // Turns the world against the camera's own turn; the offset then puts the camera's origin
    // mid-screen.
    Affine toScreen{axis.x, -axis.y, axis.y, axis.x, 0, 0};
    const Vector2 offset = Screen::Size() / 2.0f - toScreen.Direction(placement.Origin());
    toScreen.x = offset.x;
    toScreen.y = offset.y;
    return toScreen;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return {WorldToScreen().Point(world), world.z - Object()->Position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return {WorldToScreen().Inverse().Point(screen), screen.z + Object()->Position().z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) {
    return screen / Vector3(Screen::Size(), 1);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) {
    return viewport * Vector3(Screen::Size(), 1);
}

} // namespace engine
