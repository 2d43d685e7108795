#include "ui/hud/keep_clear_of_hud.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_time.h"
#include "fx/components/component_progress_meter.h"
#include "garden/board/camera_manager.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/ui_panel_main_panel.h"

REGISTER_COMPONENT(KeepClearOfHud);

namespace {

// Room left between a label and a control, in pixels.
constexpr float kMargin = 6;

// The HUD's controls, each with the rectangles of all that it shows, its tags and counters too, and the canvas that
// carries each rectangle to the screen. Searching the HUD for them is the costly part, so they are found again only
// when the scene's structure has changed or another main panel has come.
struct HudShapes {
    struct Shape {
        Ref<engine::RectTransform> rect;
        Ref<engine::Canvas> canvas; // none where it stands in the world
    };

    Ref<UIPanel_MainPanel> panel;
    std::uint64_t structure = 0;
    std::vector<std::vector<Shape>> controls; // the button's own rectangle first

    void Renew(const Ref<UIPanel_MainPanel>& now) {
        panel = now;
        structure = SceneObject::StructureVersion();
        controls.clear();
        const auto shape = [](const Ref<engine::RectTransform>& rect) {
            return Shape{rect, engine::Canvas::RootOf(rect->Object())};
        };
        for (const Ref<engine::Button>& button : panel->Object()->GetComponentsInChildren<engine::Button>()) {
            std::vector<Shape>& shapes = controls.emplace_back();
            shapes.push_back(shape(engine::RectTransform::Of(button->Object())));
            for (const Ref<engine::Graphic>& part : button->Object()->GetComponentsInChildren<engine::Graphic>()) {
                if (const Ref<engine::RectTransform>& rect = part->GetRectTransform())
                    shapes.push_back(shape(rect));
            }
        }
    }

    bool IsCurrent(const Ref<UIPanel_MainPanel>& now) const {
        return panel == now && structure == SceneObject::StructureVersion();
    }
};

// The screen rectangles of the HUD's controls, worked out once a frame for all the labels.
const std::vector<Rect>& HudRects() {
    static std::vector<Rect> rects;
    static HudShapes shapes;
    static std::int64_t frame = -1;
    if (std::exchange(frame, Time::Frame()) == Time::Frame())
        return rects;
    rects.clear();
    const Ref<UIPanel_MainPanel> panel = hud::MainPanel();
    if (!panel || !panel->Object()->IsActiveInHierarchy())
        return rects;
    if (!shapes.IsCurrent(panel))
        shapes.Renew(panel);
    for (const std::vector<HudShapes::Shape>& control : shapes.controls) {
        std::optional<Rect> rect;
        for (const auto& [shape, canvas] : control) {
            if (!shape)
                continue;
            const Rect screen = canvas ? shape->RectThrough(canvas->ScreenTransform()) : shape->WorldRect();
            rect = rect ? rect->Union(screen) : screen;
        }
        if (rect)
            rects.push_back(Rect::FromMinMax(rect->Min() - kMargin, rect->Max() + kMargin));
    }
    return rects;
}

std::optional<Rect> ScreenRectOf(const std::vector<Ref<engine::Renderer>>& parts) {
    Ref<engine::Camera> camera = CameraManager::Camera();
    if (!camera)
        camera = engine::Camera::Main();
    if (!camera)
        return std::nullopt;
    std::optional<Rect> total;
    for (const Ref<engine::Renderer>& part : parts) {
        const Bounds bounds = part->WorldBounds();
        if (bounds.size == Vector3(0))
            continue;
        const Vector2 a(camera->WorldToScreenPoint(bounds.Min()));
        const Vector2 b(camera->WorldToScreenPoint(bounds.Max()));
        const Rect rect = Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
        total = total ? total->Union(rect) : rect;
    }
    return total;
}

} // namespace

void KeepClearOfHud::Describe(Fields& fields) {
    Component::Describe(fields);
}

void KeepClearOfHud::LateUpdate() {
    // Measured whole, as it would be drawn: what is hidden now, and what is shown.
    std::erase_if(m_hidden, [](const Ref<engine::Renderer>& part) { return !part; });
    std::vector<Ref<engine::Renderer>> parts = m_hidden;
    const auto add = [&parts](const Ref<SceneObject>& root) {
        for (const Ref<engine::Renderer>& part : root->GetComponentsInChildren<engine::Renderer>()) {
            if (part->IsEnabled())
                parts.push_back(part);
        }
    };
    add(Object());
    // A progress bar stands with the scene's other bars, away from the object that it belongs to.
    for (const Ref<Component_ProgressMeter>& meter : Object()->GetComponentsInChildren<Component_ProgressMeter>()) {
        if (meter->ProgressBar && meter->ProgressBar->IsActiveInHierarchy())
            add(meter->ProgressBar);
    }
    const std::optional<Rect> mine = ScreenRectOf(parts);
    if (!mine || std::ranges::none_of(HudRects(), [&](const Rect& control) { return control.Overlaps(*mine); })) {
        Reveal();
        return;
    }
    for (const Ref<engine::Renderer>& part : parts) {
        if (part->IsEnabled()) {
            part->SetEnabled(false);
            m_hidden.push_back(part);
        }
    }
}

void KeepClearOfHud::OnDisabled() {
    Reveal();
}

void KeepClearOfHud::Reveal() {
    for (const Ref<engine::Renderer>& part : std::exchange(m_hidden, {})) {
        if (part)
            part->SetEnabled(true);
    }
}
