/*
 * Makes the concrete tweens and finds or kills running ones. A factory packs what it needs, by
 * value, into a binder for `Timeline::Start`; when bound, this reads the start value and returns
 * the driver that turns a share of the way into a value and writes it. Placements of scene objects
 * are read and written through `Channel`, which limits the write to the chosen axes. Sequences and
 * delayed calls have no binder, as they drive no value themselves. Searches gather handles first,
 * and killing works on that list.
 */
#include "engine/tween/tweens.h"

#include "engine/tween/timeline.h"
#include "engine/values/random.h"

#include <glm/gtx/spline.hpp>

#include <algorithm>

namespace engine {
namespace {

// Straight pieces that stand in for the curve between two neighbouring corners of a smooth path.
constexpr int kSmoothPathSteps = 12;

// Whether a local rotation turns about z and nothing else. Its Euler x and y then read as exactly 0.
bool IsAboutZAlone(Quaternion rotation) {
    // The comparison is exact, so even a tiny tilt sends `Channel::Set` down its general way,
    // which keeps the other two angles.
    return rotation.x == 0 && rotation.y == 0;
}

// The same rotation as `FromEuler({0, 0, degrees})`, to the bit, without working out the two turns by nothing.
Quaternion AboutZ(float degrees) {
    constexpr Quaternion kNone(1, 0, 0, 0);
    // Multiplying by the identity is not idle here: it can turn a negative zero, as a negative
    // angle leaves in x and y, into a positive one, and the result has to match to the bit.
    return kNone * kNone * glm::angleAxis(degrees * kDegreesToRadians, Vector3(0, 0, 1));
}

// The axes of one placement of one object.
struct Channel {
    Ref<SceneObject> object;
    Placement what;
    Axes axes = Axes::All;

    // Needs an object that is there; `Set` checks for that, this does not.
    Vector3 Get() const {
        switch (what) {
        case Placement::Position: return object->Position();
        case Placement::LocalPosition: return object->LocalPosition();
        case Placement::Scale: return object->LocalScale();
        case Placement::Rotation: return object->EulerAngles();
        case Placement::LocalRotation: return object->LocalEulerAngles();
        }
        return {};
    }

    void Set(Vector3 value) const {
        if (!object)
            return;
        // With x and y known to read as 0, there is no need to read the angles back and mix them,
        // so the common flat turn skips both.
        if (what == Placement::LocalRotation && axes == Axes::Z && IsAboutZAlone(object->LocalRotation()))
            return object->SetLocalRotation(AboutZ(value.z));
        if (axes != Axes::All) {
            const int bits = static_cast<int>(axes);
            // The bits 1, 2 and 4 stand for x, y and z. With 5, x and z are taken from `value` and
            // y from the object as it is now, so another tween can drive y at the same time.
            value = glm::mix(Get(), value, glm::bvec3(bits & 1, bits & 2, bits & 4));
        }
        switch (what) {
        case Placement::Position: return object->SetPosition(value);
        case Placement::LocalPosition: return object->SetLocalPosition(value);
        case Placement::Scale: return object->SetLocalScale(value);
        case Placement::Rotation: return object->SetEulerAngles(value);
        case Placement::LocalRotation: return object->SetLocalEulerAngles(value);
        }
    }
};

// Picks the axes that the amount moves: (0, 5, 2) gives 2 | 4 = 6, which is y and z. An amount of
// zero gives no axes, and `Channel::Set` then writes back what it reads.
Axes AxesOf(Vector3 amount) {
    return static_cast<Axes>((amount.x != 0) | (amount.y != 0) << 1 | (amount.z != 0) << 2);
}

// A tween whose value at each share of the way follows from where the channel stood when it began.
Tween Drive(const Channel& channel, float seconds, std::function<Vector3(Vector3 start, float share)> valueAt) {
    // The empty handle takes chained calls without effect, so callers need not check the object.
    if (!channel.object)
        return {};
    return Timeline::Start(
        channel.object, seconds,
        [=](Timeline::Options) -> Timeline::Driver {
            // `start` is read once, when the binder runs, and kept for the driver's life. The
            // options are not looked at, so the values do not depend on them.
            return [=, start = channel.Get()](float share) { channel.Set(valueAt(start, share)); };
        },
        channel.object->PlacementMemory());
}

// A line through points, walked by the share of its length.
class Polyline {
public:
    // Needs at least one corner. Three corners give 2 * 12 + 1 = 25 points when smooth and 3 when
    // straight, where each span adds only its first corner, at t = 0.
    Polyline(const std::vector<Vector3>& corners, PathShape shape) {
        const int last = static_cast<int>(corners.size()) - 1;
        const int steps = shape == PathShape::Smooth ? kSmoothPathSteps : 1;
        // The spline wants a neighbour on either side, so beyond the ends the first or last corner
        // is used again.
        const auto corner = [&](int i) { return corners[Clamp(i, 0, last)]; };
        for (int i = 0; i < last; ++i) {
            for (int step = 0; step < steps; ++step) {
                const float t = static_cast<float>(step) / steps;
                Add(glm::catmullRom(corner(i - 1), corner(i), corner(i + 1), corner(i + 2), t));
            }
        }
        // The loop stops short of each span's end, which the next span adds, so the last corner is
        // still to come.
        Add(corners.back());
    }

    Vector3 At(float share) const {
        const float distance = Clamp01(share) * m_distances.back();
        // Finds the first point beyond the distance. The first distance is 0, so `next` is at
        // least 1, and points lying on one another are passed over, so the division below is never
        // by a zero length. With distances 0, 3 and 7, half the way is 3.5: `next` is 2, and the
        // result lies an eighth of the way from the second point to the third.
        const size_t next = std::ranges::upper_bound(m_distances, distance) - m_distances.begin();
        if (next == m_points.size())
            return m_points.back();
        return Lerp(m_points[next - 1], m_points[next],
                    InverseLerp(m_distances[next - 1], m_distances[next], distance));
    }

private:
    void Add(Vector3 point) {
        // The distance comes first, as it is measured from the point that is still last. Both
        // lists grow together and share their indices.
        m_distances.push_back(m_points.empty() ? 0 : m_distances.back() + Distance(m_points.back(), point));
        m_points.push_back(point);
    }

    std::vector<Vector3> m_points;
    std::vector<float> m_distances;
};

} // namespace

Tween Tweens::Value(const AnyRef& target, float from, float to, float seconds, std::function<void(float)> set) {
    // The start is the given `from`, not something read when the tween begins. The number travels
    // in x of a vector, so that `Property` can serve both.
    return Property(
        target, [from] { return Widen(from); }, [set = std::move(set)](Vector4 value) { set(value.x); }, Widen(to),
        seconds);
}

Tween Tweens::Property(const AnyRef& target, std::function<Vector4()> get, std::function<void(Vector4)> set, Vector4 to,
                       float seconds) {
    return StartProperty(target, std::move(get), std::move(set), to, seconds, {});
}

Tween Tweens::StartProperty(const AnyRef& target, std::function<Vector4()> get, std::function<void(Vector4)> set,
                            Vector4 to, float seconds, std::span<const std::byte> touches) {
    return Timeline::Start(
        target, seconds,
        [=](Timeline::Options options) -> Timeline::Driver {
            Vector4 start = get();
            // The offset is applied before the swap: from 2 with a relative 3 the ends are 2 and
            // 5, and reversed it runs from 5 to 2.
            Vector4 end = options.relative ? start + to : to;
            if (options.reversed)
                std::swap(start, end);
            // The end is set as it is, since interpolating could miss it by a rounding error.
            // Other shares are not clamped, so an ease may overshoot.
            return [=](float share) { set(share == 1 ? end : LerpUnclamped(start, end, share)); };
        },
        touches);
}

Tween Tweens::Sequence(const AnyRef& target) {
    // Linear, so that the time of the items inside is not bent by an ease of the sequence on top
    // of their own.
    return Timeline::Start(target, 0, nullptr).SetEase(Ease::Linear);
}

Tween Tweens::DelayedCall(const AnyRef& target, float seconds, Tween::Callback callback) {
    return Timeline::Start(target, seconds, nullptr).OnComplete(std::move(callback));
}

Tween Tweens::To(Target object, Placement what, Vector3 to, float seconds, Axes axes) {
    if (!object)
        return {};
    const Channel channel{object, what, axes};
    return StartProperty(
        object, [channel] { return Widen(channel.Get()); }, [channel](Vector4 value) { channel.Set(value); }, Widen(to),
        seconds, object->PlacementMemory());
}

Tween Tweens::Move(Target object, Vector3 to, float seconds, Axes axes) {
    return To(object, Placement::Position, to, seconds, axes);
}

Tween Tweens::LocalMove(Target object, Vector3 to, float seconds, Axes axes) {
    return To(object, Placement::LocalPosition, to, seconds, axes);
}

Tween Tweens::Scale(Target object, Vector3 to, float seconds, Axes axes) {
    return To(object, Placement::Scale, to, seconds, axes);
}

Tween Tweens::Turn(Target object, float toDegrees, float seconds) {
    if (!object)
        return {};
    const Channel channel{object, Placement::LocalRotation, Axes::Z};
    return Timeline::Start(
        object, seconds,
        [=](Timeline::Options options) -> Timeline::Driver {
            const float start = channel.Get().z;
            // An absolute angle is reached by the difference `DeltaAngle` gives, so from 350 to 10
            // it turns by 20 and ends at 370. A relative one is taken whole, so 720 makes two full
            // turns.
            const float turn = options.relative ? toDegrees : DeltaAngle(start, toDegrees);
            // The zeros for x and y are never written over a tilt, as the channel is limited to z.
            // Reversed, the share is walked from 1 down to 0.
            return [=](float share) { channel.Set({0, 0, start + turn * (options.reversed ? 1 - share : share)}); };
        },
        object->PlacementMemory());
}

Tween Tweens::Punch(Target object, Placement what, Vector3 amount, float seconds) {
    const auto swing = [amount](Vector3 start, float share) { return start + amount * Evaluate(Ease::Punch, share); };
    // The swing already has its shape from `Ease::Punch`, so the tween itself runs linearly.
    return Drive({object, what, AxesOf(amount)}, seconds, swing).SetEase(Ease::Linear);
}

Tween Tweens::Shake(Target object, Placement what, Vector3 amount, float seconds, float shakesPerSecond) {
    const uint64_t seed = Random::Shared().NextBits();
    // Without a positive rate it takes 60 a second, so half a second holds 30 shakes.
    const float shakes = seconds * (shakesPerSecond > 0 ? shakesPerSecond : 60);
    // Seeding anew from the shake's number makes each offset depend on that number alone. Frames
    // within one shake therefore agree on its two ends with nothing stored, and each loop trembles
    // alike. Shake 0 has no offset, so that the motion sets out from the start value.
    const auto offsetOf = [=](float shake) {
        Random random(seed + static_cast<uint64_t>(shake));
        const Vector3 draw{random.NextDouble(), random.NextDouble(), random.NextDouble()};
        return shake == 0 ? Vector3(0) : amount * (draw * 2.0f - 1.0f);
    };
    const auto tremble = [=](Vector3 start, float share) {
        const float at = Clamp01(share) * shakes;
        const float shake = std::floor(at);
        // With 30 shakes, a share of 0.25 is at 7.5: halfway between offsets 7 and 8, scaled by
        // 0.75. The scale reaches 0 at the end, which leaves the start value.
        return start + Lerp(offsetOf(shake), offsetOf(shake + 1), at - shake) * (1 - share);
    };
    return Drive({object, what, AxesOf(amount)}, seconds, tremble).SetEase(Ease::Linear);
}

Tween Tweens::Path(Target object, Placement what, std::vector<Vector3> points, float seconds, PathShape shape) {
    if (!object)
        return {};
    const Channel channel{object, what};
    return Timeline::Start(
        object, seconds,
        [=](Timeline::Options options) -> Timeline::Driver {
            // The path sets out from where the object stands when bound, so there is a corner even
            // if no points were given. Relative points all count from that first corner, not from
            // one another: from 1, the points 2 and 5 become 3 and 6.
            std::vector<Vector3> corners{channel.Get()};
            for (const Vector3& point : points)
                corners.push_back(options.relative ? corners.front() + point : point);
            return [channel, line = Polyline(corners, shape)](float share) { channel.Set(line.At(share)); };
        },
        object->PlacementMemory());
}

Tween Tweens::Jump(Target object, Placement what, Vector3 to, float height, int jumps, float seconds) {
    const auto hop = [=](Vector3 start, float share) {
        const float inJump = Repeat(share * jumps, 1);
        // The parabola is 0 at both ends of a jump and `height` in its middle. With two jumps, a
        // share of 0.25 is at the top of the first and 0.5 is back on the line between them.
        return LerpUnclamped(start, to, share) + Vector3(0, 4 * height * inJump * (1 - inJump), 0);
    };
    return Drive({object, what}, seconds, hop).SetEase(Ease::Linear);
}

std::vector<Tween> Tweens::Find(const Query& query) {
    std::vector<Tween> found;
    const auto consider = [&](Timeline& timeline) {
        if (!query.name.empty() && query.name != timeline.name)
            return;
        if (!timeline.kind.starts_with(query.kindPrefix))
            return;
        if (timeline.IsActive() && !timeline.IsNested())
            found.emplace_back(timeline.shared_from_this());
    };
    // Asks whether a target was named, not whether it still lives, so that a query for an object
    // that is gone does not widen to every timeline.
    if (query.target.WasSet()) {
        for (Timeline* timeline : Timeline::RunningOn(query.target.Id()))
            consider(*timeline);
    } else {
        for (const auto& timeline : Timeline::Running())
            consider(*timeline);
    }
    return found;
}

void Tweens::Kill(const Query& query, bool complete) {
    // The handles are gathered before the first kill, because killing and its callbacks can change
    // the lists that `Find` walks. One that has ended by its turn is passed over.
    for (const Tween& tween : Find(query))
        tween.Kill(complete);
}

void Tweens::KillOn(const AnyRef& target, bool complete) {
    // A query without a target matches the tweens of all objects, so an empty target must not get
    // that far.
    if (target)
        Kill({.target = target}, complete);
}

bool Tweens::IsTweening(const AnyRef& target) {
    return Timeline::AnyActiveOn(target);
}

} // namespace engine
