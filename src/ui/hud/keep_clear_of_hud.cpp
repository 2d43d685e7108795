#include "ui/hud/keep_clear_of_hud.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/game_time.h"
#include "fx/components/component_progress_meter.h"
#include "garden/board/camera_manager.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/ui_panel_main_panel.h"

#include <algorithm>

REGISTER_COMPONENT(KeepClearOfHud);

namespace {

// Room left between a label and a control, in pixels.
constexpr float kMargin = 6;

// The HUD's controls, each with the rectangles of all that it shows, its tags and counters too, and the canvas that
// carries each rectangle to the screen. Searching the HUD for them is the costly part, so they are found again only
// when the structure of the panel's tree has changed or another main panel has come: not for each effect that comes
// or goes in the garden, as an elf's work does every few frames. Even then a control whose own tree is as it was keeps
// what was found of it: the information bar that shows as an object is selected changes the panel's tree, and few of
// its controls.
struct HudShapes {
    struct Shape {
        Ref<engine::RectTransform> rect;
        Ref<engine::Canvas> canvas; // none where it stands in the world
    };
    struct Control {
        Ref<engine::Button> button;
        std::uint64_t structure = 0; // of the button's tree, when its shapes were found
        std::vector<Shape> shapes;   // the button's own rectangle first
    };

    Ref<UIPanel_MainPanel> panel;
    std::uint64_t structure = 0;
    std::vector<Control> controls;

    void Renew(const Ref<UIPanel_MainPanel>& now) {
        std::vector<Control> found = std::exchange(controls, {});
        if (panel != now)
            found.clear();
        panel = now;
        structure = now->Object()->TreeStructureVersion();
        // The buttons come in the order in which they came before, with some gone and some come between.
        std::size_t next = 0;
        for (const Ref<engine::Button>& button : panel->Object()->GetComponentsInChildren<engine::Button>()) {
            const std::uint64_t tree = button->Object()->TreeStructureVersion();
            const auto was = std::find_if(found.begin() + static_cast<std::ptrdiff_t>(next), found.end(),
                                          [&button](const Control& control) { return control.button == button; });
            if (was != found.end() && was->structure == tree) {
                next = static_cast<std::size_t>(was - found.begin()) + 1;
                controls.push_back(std::move(*was));
                continue;
            }
            controls.push_back(Find(button, tree));
        }
    }

    static Control Find(const Ref<engine::Button>& button, std::uint64_t structure) {
        Control control{.button = button, .structure = structure};
        // The outermost canvas above a button is the outermost above all that it holds, and is looked for once.
        const Ref<engine::Canvas> canvas = engine::Canvas::RootOf(button->Object());
        const auto shape = [&canvas](const Ref<engine::RectTransform>& rect) {
            return Shape{rect, canvas ? canvas : engine::Canvas::RootOf(rect->Object())};
        };
        control.shapes.push_back(shape(engine::RectTransform::Of(button->Object())));
        for (const Ref<engine::Graphic>& part : button->Object()->GetComponentsInChildren<engine::Graphic>()) {
            if (const Ref<engine::RectTransform>& rect = part->GetRectTransform())
                control.shapes.push_back(shape(rect));
        }
        return control;
    }

    bool IsCurrent(const Ref<UIPanel_MainPanel>& now) const {
        return panel == now && structure == now->Object()->TreeStructureVersion();
    }
};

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

// The controls and the views that words in the garden keep clear of, worked out once a frame for all the labels.
const std::vector<Rect>& RectsKeptClearOf() {
    static std::vector<Rect> rects;
    static std::int64_t frame = -1;
    if (std::exchange(frame, Time::Frame()) != Time::Frame())
        rects = hud::RectsWordsKeepClearOf();
    return rects;
}

// Partly on the screen and partly past its edge, where it would read as words cut short.
bool IsCutByTheScreensEdge(const Rect& shown) {
    const Rect screen{0, 0, engine::Screen::Size().x, engine::Screen::Size().y};
    return shown.Overlaps(screen) &&
           (shown.x < screen.x || shown.y < screen.y || shown.XMax() > screen.XMax() || shown.YMax() > screen.YMax());
}

} // namespace

void KeepClearOfHud::Describe(Fields& fields) {
    Component::Describe(fields);
}

bool KeepClearOfHud::FoundStand() const {
    if (m_structure == 0 || m_structure != Object()->TreeStructureVersion())
        return false;
    return std::ranges::all_of(m_bars, [](const Bar& bar) {
        return bar.meter->ProgressBar == bar.bar && (!bar.bar || bar.bar->TreeStructureVersion() == bar.structure);
    });
}

void KeepClearOfHud::Find() {
    m_structure = Object()->TreeStructureVersion();
    m_renderers = Object()->GetComponentsInChildren<engine::Renderer>();
    m_bars.clear();
    // A progress bar stands with the scene's other bars, away from the object that it belongs to.
    for (const Ref<Component_ProgressMeter>& meter : Object()->GetComponentsInChildren<Component_ProgressMeter>()) {
        Bar& bar = m_bars.emplace_back(Bar{.meter = meter, .bar = meter->ProgressBar});
        if (bar.bar) {
            bar.structure = bar.bar->TreeStructureVersion();
            bar.renderers = bar.bar->GetComponentsInChildren<engine::Renderer>();
        }
    }
}

void KeepClearOfHud::LateUpdate() {
    // Measured whole, as it would be drawn: what is hidden now, and what is shown.
    std::erase_if(m_hidden, [](const Ref<engine::Renderer>& part) { return !part; });
    if (!FoundStand())
        Find();
    std::vector<Ref<engine::Renderer>> parts = m_hidden;
    const auto add = [&parts](const std::vector<Ref<engine::Renderer>>& renderers) {
        for (const Ref<engine::Renderer>& part : renderers) {
            if (part->IsEnabled())
                parts.push_back(part);
        }
    };
    add(m_renderers);
    for (const Bar& bar : m_bars) {
        if (bar.bar && bar.bar->IsActiveInHierarchy())
            add(bar.renderers);
    }
    const std::optional<Rect> mine = ScreenRectOf(parts);
    if (!mine || !(IsCutByTheScreensEdge(*mine) || std::ranges::any_of(RectsKeptClearOf(), [&](const Rect& control) {
                       return control.Overlaps(*mine);
                   }))) {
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

// Worked out once a frame for all that asks.
const std::vector<Rect>& hud::ControlRects() {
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
    // The controls share a few canvases, whose way to the screen is worked out once for all.
    const engine::Canvas* last = nullptr;
    engine::Affine toScreen;
    for (const HudShapes::Control& control : shapes.controls) {
        std::optional<Rect> rect;
        for (const auto& [shape, canvas] : control.shapes) {
            if (!shape)
                continue;
            if (canvas && canvas.Get() != std::exchange(last, canvas.Get()))
                toScreen = canvas->ScreenTransform();
            const Rect screen = canvas ? shape->RectThrough(toScreen) : shape->WorldRect();
            rect = rect ? rect->Union(screen) : screen;
        }
        if (rect)
            rects.push_back(Rect::FromMinMax(rect->Min() - kMargin, rect->Max() + kMargin));
    }
    return rects;
}

namespace {

std::vector<Ref<SceneObject>>& ViewsWordsKeepClearOf() {
    static std::vector<Ref<SceneObject>> views;
    return views;
}

} // namespace

void hud::KeepWordsClearOf(const Ref<SceneObject>& view) {
    if (view && std::ranges::find(ViewsWordsKeepClearOf(), view) == ViewsWordsKeepClearOf().end())
        ViewsWordsKeepClearOf().push_back(view);
}

void hud::StopKeepingWordsClearOf(const Ref<SceneObject>& view) {
    std::erase(ViewsWordsKeepClearOf(), view);
}

std::vector<Rect> hud::RectsWordsKeepClearOf() {
    std::vector<Rect> rects = ControlRects();
    std::erase_if(ViewsWordsKeepClearOf(), [](const Ref<SceneObject>& view) { return !view; });
    for (const Ref<SceneObject>& view : ViewsWordsKeepClearOf()) {
        const Ref<engine::RectTransform> rect = view->GetComponent<engine::RectTransform>();
        if (rect && view->IsActiveInHierarchy()) {
            const Rect screen = rect->ScreenRect();
            rects.push_back(Rect::FromMinMax(screen.Min() - kMargin, screen.Max() + kMargin));
        }
    }
    return rects;
}

namespace {

Rect Moved(const Rect& rect, Vector2 by) {
    return {rect.x + by.x, rect.y + by.y, rect.width, rect.height};
}

// The shift on one axis that brings [low, high) inside [from, to), or its start into sight where it is too long.
float IntoRange(float low, float high, float from, float to, bool keepHigh) {
    if (high - low > to - from)
        return keepHigh ? to - high : from - low;
    return low < from ? from - low : high > to ? to - high : 0.0f;
}

// The same place reached by two ways is tried once, and only the `most` nearest are kept.
void KeepNearestTries(std::vector<Vector2>& tries, std::size_t most) {
    std::ranges::sort(tries, [](Vector2 a, Vector2 b) { return std::pair(a.x, a.y) < std::pair(b.x, b.y); });
    tries.erase(std::unique(tries.begin(), tries.end()), tries.end());
    if (tries.size() <= most)
        return;
    std::ranges::stable_sort(tries, [](Vector2 a, Vector2 b) { return glm::length(a) < glm::length(b); });
    tries.resize(most);
}

} // namespace

Vector2 hud::ShiftIntoClear(const Rect& shown, const Rect& area, std::span<const Rect> avoid) {
    const auto inside = [&](Vector2 shift) {
        const Rect rect = Moved(shown, shift);
        return Vector2(IntoRange(rect.x, rect.XMax(), area.x, area.XMax(), false),
                       IntoRange(rect.y, rect.YMax(), area.y, area.YMax(), true));
    };
    const Vector2 start = inside(Vector2(0));
    // Each step tries the four ways off each control that the rectangle still overlaps; two steps clear a corner
    // where two controls meet. Where three find no clear place, as under the bars and columns that crowd the top of
    // an upright screen, a few more go on from the nearest of the places reached.
    constexpr int kSteps = 3;
    constexpr int kMoreSteps = 4;
    constexpr std::size_t kMostTriesOfMoreSteps = 64;
    std::optional<Vector2> best;
    std::vector<Vector2> tries{start};
    for (int step = 0; step < kSteps + kMoreSteps && !tries.empty() && (step < kSteps || !best); ++step) {
        if (step >= kSteps)
            KeepNearestTries(tries, kMostTriesOfMoreSteps);
        std::vector<Vector2> next;
        for (const Vector2& shift : tries) {
            const Rect rect = Moved(shown, shift);
            if (glm::length(inside(shift)) > 0.5f)
                continue;
            bool clear = true;
            for (const Rect& control : avoid) {
                if (!control.Overlaps(rect))
                    continue;
                clear = false;
                next.push_back(shift + Vector2(0, control.y - rect.YMax()));
                next.push_back(shift + Vector2(0, control.YMax() - rect.y));
                next.push_back(shift + Vector2(control.x - rect.XMax(), 0));
                next.push_back(shift + Vector2(control.XMax() - rect.x, 0));
            }
            if (clear && (!best || glm::length(shift) < glm::length(*best)))
                best = shift;
        }
        tries = std::move(next);
    }
    return best.value_or(start);
}
