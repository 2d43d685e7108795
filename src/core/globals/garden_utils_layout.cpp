// Shapes to lay board objects out in, and their flight there.

#include "core/globals/garden_utils.h"
#include "data/definitions/match_object_definition.h"
#include "engine/tween/tweens.h"
#include "garden/objects/drawn_object.h"

#include <cmath>

using engine::Random, engine::Tweens;

namespace {

constexpr float kFullTurn = 2 * engine::kPi;
// How far, at most, an object is moved along x and along y before it takes off.
constexpr float kLaunchScatter = 3;

Vector2 OnCircle(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

Vector2 OnHeart(float angle) {
    // The x below stays within -1 to 1, while the height runs lower than that: the notch at angle
    // 0 is at 5/13, about 0.38, and the tip at half a turn is at -17/13, about -1.31.
    const float height = 13 * std::cos(angle) - 5 * std::cos(2 * angle) - 2 * std::cos(3 * angle) - std::cos(4 * angle);
    return {std::pow(std::sin(angle), 3.0f), height / 13};
}

// Sends the objects off one by one, with a pause between them and only so many in the air.
struct Launcher {
    // The first six fields are filled by position in FlyToLayout, so their order matters. An
    // element and its target share an index.
    std::vector<Ref<SceneObject>> elements;
    std::vector<Vector3> targets;
    float duration;
    float arcHeight;
    float launchInterval;
    int maxParallel;

    // The first element not yet launched; it only grows.
    size_t next = 0;
    int inFlight = 0;
    float nextLaunchTime = 0;
};

// Launches at most one object a call. It is called on each step of the timer in FlyToLayout and
// again on each landing, so the queue can go on moving after that timer has ended.
void TryLaunch(const Shared<Launcher>& launcher) {
    // Objects that vanished while waiting are passed over together with their targets, whose
    // places in the shape stay empty.
    while (launcher->next < launcher->elements.size() && !launcher->elements[launcher->next])
        ++launcher->next;
    if (launcher->next == launcher->elements.size() || launcher->inFlight >= launcher->maxParallel ||
        Time::Now() < launcher->nextLaunchTime)
        return;

    const Ref<SceneObject> root = launcher->elements[launcher->next];
    const Vector3 end = launcher->targets[launcher->next];
    ++launcher->next;
    ++launcher->inFlight;
    launcher->nextLaunchTime = Time::Now() + launcher->launchInterval;

    // Moved before the start is read, so that the flight begins at the scattered place.
    root->Translate(
        {Random::Range(-kLaunchScatter, kLaunchScatter), Random::Range(-kLaunchScatter, kLaunchScatter), 0});
    const Vector3 start = root->Position();
    // The cross product with z points to the right of the flight: an object going up, (0, 1, 0),
    // bends towards (1, 0, 0).
    const Vector3 side = engine::Normalized(glm::cross(engine::Normalized(end - start), Vector3(0, 0, 1)));
    // The control point has half the weight at mid-flight, so the path swings out by half of
    // arcHeight: 0.75 for 1.5.
    const Vector3 control = (start + end) / 2.0f + side * launcher->arcHeight;
    const auto place = [=](float t) {
        if (root)
            root->SetPosition(GardenUtils::Bezier(start, control, end, t));
    };
    // The tween has no target, so that an object which vanishes on the way still frees its place in the air.
    Tweens::Value({}, 0, 1, launcher->duration, place).SetEase(engine::Ease::OutCubic).OnComplete([launcher] {
        --launcher->inFlight;
        TryLaunch(launcher);
    });
}

} // namespace

std::vector<Vector3> GardenUtils::GetLayoutPositions(LayoutType type, int elementCount, Vector3 center, float size1,
                                                     float size2) {
    std::vector<Vector3> positions;
    for (int i = 0; i < elementCount; ++i) {
        // No division by zero: with a count of 0 or less the loop body never runs.
        const float angle = kFullTurn * static_cast<float>(i) / static_cast<float>(elementCount);
        Vector2 offset;
        switch (type) {
        case LayoutType::Circle: offset = size1 * OnCircle(angle); break;
        case LayoutType::Spiral:
            // The radius grows with the index, so the first element sits at the centre. Without a
            // positive size2 the spiral makes two turns.
            offset = static_cast<float>(i) * size1 * OnCircle(angle * (size2 > 0 ? size2 : 2));
            break;
        // Even indices are points and odd ones the notches between, so ten elements make a
        // five-pointed star. An odd count puts two outer points side by side where the circle
        // closes.
        case LayoutType::Star: offset = (i % 2 == 0 ? size1 : (size2 > 0 ? size2 : size1 / 2)) * OnCircle(angle); break;
        case LayoutType::Heart: offset = size1 * OnHeart(angle); break;
        default: return {};
        }
        positions.push_back(center + Vector3(offset, 0));
    }
    return positions;
}

void GardenUtils::FlyToLayout(std::vector<Ref<SceneObject>> elements, std::vector<Vector3> targetPositions,
                              float duration, float arcHeight, float launchInterval, int maxParallel) {
    if (elements.size() != targetPositions.size()) {
        Log::Warning("元素数量和目标位置数量不一致！");
        return;
    }
    // Taken before the elements are moved away. Twenty of them at 0.8 and 0.05 seconds give 1.8
    // seconds.
    const float launchSeconds = duration + launchInterval * static_cast<float>(elements.size());
    const auto launcher = MakeShared<Launcher>(std::move(elements), std::move(targetPositions), duration, arcHeight,
                                               launchInterval, maxParallel);
    // The tween moves nothing; it serves as a clock that calls TryLaunch.
    Tweens::Value({}, 0, 1, launchSeconds, [launcher](float) { TryLaunch(launcher); });
}

Vector3 GardenUtils::Bezier(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    // Starts at p0 and ends at p2; p1 only pulls the curve towards itself.
    return (1 - t) * (1 - t) * p0 + 2 * (1 - t) * t * p1 + t * t * p2;
}

void GardenUtils::MakeLootOrbsToHeart() {
    constexpr int kMostOrbsLeftAlone = 10;
    std::vector<Ref<SceneObject>> roots;
    for (const Ref<DrawnObject>& orb : DrawnObject::GetDrawnObjectsByCategoryID(CategoryID::LootOrbs))
        roots.push_back(orb->Root());
    if (engine::CountOf(roots) <= kMostOrbsLeftAlone)
        return;
    const LayoutType shape = Random::Range(0, 2) == 0 ? LayoutType::Heart : LayoutType::Circle;
    // Flights of 0.8 seconds launched 0.05 apart would put 16 in the air, so with enough orbs the
    // limit of 10 sets the pace.
    FlyToLayout(roots, GetLayoutPositions(shape, engine::CountOf(roots), {-1, 16, 0}, 6, 6), 0.8f, 1.5f, 0.05f, 10);
}
