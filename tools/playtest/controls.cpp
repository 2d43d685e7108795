#include "playtest/controls.h"

#include "engine/canvas/event_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"

using engine::EventSystem, engine::RectTransform;

namespace playtest {
namespace {

// Where a control is tried, as fractions of its rectangle: a player aims for whatever part of it shows.
const Vector2 kAims[] = {{0.5f, 0.5f}, {0.5f, 0.8f}, {0.5f, 0.2f}, {0.2f, 0.5f}, {0.8f, 0.5f}, {0.03f, 0.5f}};

// Whether `name`, with every "(Clone)" in it taken out, reads `wanted`: compared in place, since a tap looks through
// every object of the scene, and in a crowded garden the copy of each of thousands of names took long enough for the
// frame timed from before the tap to count it as the game's.
bool NamedAs(std::string_view name, std::string_view wanted) {
    constexpr std::string_view kClone = "(Clone)";
    size_t at = 0;
    for (size_t i = 0; i < name.size();) {
        if (name.substr(i, kClone.size()) == kClone) {
            i += kClone.size();
            continue;
        }
        if (at == wanted.size() || name[i] != wanted[at])
            return false;
        ++i;
        ++at;
    }
    return at == wanted.size();
}

void Collect(const Objects& from, std::string_view name, Objects& found) {
    for (const Ref<SceneObject>& object : from) {
        if (!object->IsActive())
            continue;
        if (NamedAs(object->Name(), name) && !engine::Contains(found, object))
            found.push_back(object);
        Collect(object->Children(), name, found);
    }
}

std::vector<Vector2> AimsAt(const Ref<SceneObject>& object) {
    std::vector<Vector2> points;
    if (const Ref<RectTransform> transform = object->GetComponent<RectTransform>()) {
        const Rect rect = transform->ScreenRect();
        for (const Vector2& aim : kAims)
            points.push_back(rect.Min() + rect.Size() * aim);
    } else if (const Ref<engine::Camera> camera = engine::Camera::Main()) {
        points.push_back(camera->WorldToScreenPoint(object->Position()));
    }
    const Rect screen{0, 0, engine::Screen::Size().x, engine::Screen::Size().y};
    std::erase_if(points, [&](Vector2 point) { return !screen.Contains(point); });
    return points;
}

bool Reaches(Vector2 point, const Ref<SceneObject>& object) {
    const Ref<SceneObject> hit = EventSystem::Raycast(point);
    if (!hit)
        return !object->GetComponent<RectTransform>(); // the world is reached only where there is no UI
    // A button's caption counts as the button.
    const Ref<SceneObject> clicked = EventSystem::ClickTargetAt(point);
    return hit->IsChildOf(object) || (clicked && object->IsChildOf(clicked));
}

} // namespace

Objects FindControls(std::string_view path) {
    Objects scope = engine::World::Roots();
    Objects found;
    for (const std::string& step : engine::Split(path, '/')) {
        const std::vector<std::string> nameAndNumber = engine::SplitN(step, '#', 2);
        found.clear();
        Collect(scope, nameAndNumber.front(), found);
        if (nameAndNumber.size() == 2) {
            const size_t index = engine::ParseInt(nameAndNumber.back()) - 1;
            found = index < found.size() ? Objects{found[index]} : Objects();
        }
        scope.clear();
        for (const Ref<SceneObject>& object : found)
            std::ranges::copy(object->Children(), std::back_inserter(scope));
    }
    return found;
}

std::optional<Vector2> ReachablePoint(const Ref<SceneObject>& object) {
    for (const Vector2& point : AimsAt(object)) {
        if (Reaches(point, object))
            return point;
    }
    return std::nullopt;
}

std::string WhyUnreachable(const Ref<SceneObject>& object) {
    const std::vector<Vector2> points = AimsAt(object);
    if (points.empty())
        return "is off the screen";
    const Ref<SceneObject> hit = EventSystem::Raycast(points.front());
    return hit ? "is covered by " + hit->Path() : "takes no taps";
}

Vector2 PointOfControl(const Objects& candidates, std::string_view description) {
    if (candidates.empty())
        Fail("there is no active \"{}\"", description);

    Objects reachable;
    std::ranges::copy_if(candidates, std::back_inserter(reachable),
                         [](const Ref<SceneObject>& object) { return ReachablePoint(object).has_value(); });
    if (reachable.empty())
        Fail("{} {}", candidates.back()->Path(), WhyUnreachable(candidates.back()));
    if (reachable.size() > 1)
        Fail("\"{}\" could be {} or {}", description, reachable[0]->Path(), reachable[1]->Path());
    return ReachablePoint(reachable.front()).value();
}

} // namespace playtest
