#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/color.h"
#include "engine/render/affine.h"
#include "engine/scene/component.h"

namespace engine {

struct ImagePass;

// An orthographic view of the world along +z that fills the screen. Cameras are drawn over each other by `depth`.
class Camera : public Component {
public:
    void Describe(Fields& fields) override;

    float orthographicSize = 5; // half the height of the view, in world units
    // The shape of screen whose width the view keeps on narrower ones, showing more above and below; 0 keeps the
    // height at every shape.
    float keepsWidthOfAspect = 0;
    // Above 0, the most that keeping that width widens the view to, as half its height: where the view must stay
    // within a box, no taller than the box.
    float widestHalfHeight = 0;
    float depth = 0;
    // A bit for each object layer that it draws. Templates say `layers="Default,Board"` or `exceptLayers="UI"`.
    std::uint32_t cullingMask = ~0u;
    // Painted over the whole screen first; without one, earlier cameras show through.
    std::optional<Color> background;

    // The first live camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();
    // The live cameras in drawing order.
    static std::vector<Ref<Camera>> All();

    float Aspect() const;
    // Half the height of what it shows: the orthographic size, widened on a screen narrower than the kept shape.
    float HalfHeight() const;
    bool SeesLayer(int layer) const { return (cullingMask >> layer & 1) != 0; }
    Rect VisibleRect() const;
    Affine WorldToScreen() const;

    // Screen points are pixels and viewport points are fractions, both from the lower left; their z is the distance
    // in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToWorldPoint(Vector2 screen) const { return ScreenToWorldPoint(Vector3(screen, 0)); }
    Vector3 WorldToViewportPoint(Vector3 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }
    Vector3 ViewportToWorldPoint(Vector3 viewport) const { return ScreenToWorldPoint(ViewportToScreenPoint(viewport)); }
    static Vector3 ScreenToViewportPoint(Vector3 screen);
    static Vector3 ViewportToScreenPoint(Vector3 viewport);

    // Raised when it has drawn a frame. Listeners append the passes that the image is then run through.
    Event<std::vector<ImagePass>&> ImageRendered;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace engine
