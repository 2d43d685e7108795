#pragma once

#include "engine/math/color.h"
#include "engine/scene/drawn.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

#include <string_view>
#include <vector>

namespace engine {

// What a placement tween animates. Rotations are Euler degrees and run as given, not by the shortest way.
enum class Placement { Position, LocalPosition, Scale, Rotation, LocalRotation };

// The axes that a placement tween touches; it leaves the others to whoever else moves them.
enum class Axes { X = 1, Y = 2, XY = 3, Z = 4, All = 7 };

enum class PathShape { Straight, Smooth };

// Starts, finds and stops tweens: `Tweens::Scale(icon, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete(...)`.
class Tweens {
public:
    using Target = const Ref<SceneObject>&;

    // Any value. The callbacks run only while `target` lives (always, for none).
    static Tween Value(const AnyRef& target, float from, float to, float seconds, std::function<void(float)> set);
    static Tween Property(const AnyRef& target, std::function<Vector4()> get, std::function<void(Vector4)> set,
                          Vector4 to, float seconds);
    static Tween Sequence(const AnyRef& target = {});
    static Tween DelayedCall(const AnyRef& target, float seconds, Tween::Callback callback);

    // Placement
    static Tween To(Target object, Placement what, Vector3 to, float seconds, Axes axes = Axes::All);
    static Tween Move(Target object, Vector3 to, float seconds, Axes axes = Axes::All);
    static Tween LocalMove(Target object, Vector3 to, float seconds, Axes axes = Axes::All);
    static Tween Scale(Target object, Vector3 to, float seconds, Axes axes = Axes::All);
    static Tween Scale(Target object, float to, float seconds) { return Scale(object, Vector3(to), seconds); }
    // About z, locally, by the shortest way; with `SetRelative`, by the whole angle.
    static Tween Turn(Target object, float toDegrees, float seconds);
    // Leaps out by `amount` and swings back to where it began.
    static Tween Punch(Target object, Placement what, Vector3 amount, float seconds);
    // Trembles by up to `amount`, less and less. With no `shakesPerSecond`, anew in every frame.
    static Tween Shake(Target object, Placement what, Vector3 amount, float seconds, float shakesPerSecond = 0);
    // From where it is through the points, at an even pace.
    static Tween Path(Target object, Placement what, std::vector<Vector3> points, float seconds,
                      PathShape shape = PathShape::Smooth);
    static Tween Jump(Target object, Placement what, Vector3 to, float height, int jumps, float seconds);

    // A component's property through its accessors: `Tweens::To(bar, &Image::Fill, &Image::SetFill, 1, 0.5f)`.
    template <class T, class Get, class Set, class V = std::remove_cvref_t<std::invoke_result_t<Get, T&>>>
    static Tween To(const Ref<T>& component, Get get, Set set, std::type_identity_t<V> to, float seconds) {
        if (!component)
            return {};
        return Property(
            component, [=] { return Widen(std::invoke(get, *component)); },
            [=](Vector4 value) { std::invoke(set, *component, Narrow<V>(value)); }, Widen(to), seconds);
    }
    // A component's public field: `Tweens::Field(group, &CanvasGroup::alpha, 0, 0.5f)`.
    template <class T, class Class, class V>
    static Tween Field(const Ref<T>& component, V Class::* field, std::type_identity_t<V> to, float seconds) {
        return To(component, field, [field](T& owner, V value) { owner.*field = value; }, to, seconds);
    }
    template <class T, class Class, class V>
    static Tween Field(const Ref<T>& component, Drawn<V> Class::* field, std::type_identity_t<V> to, float seconds) {
        return To(
            component, [field](T& owner) { return (owner.*field).Get(); },
            [field](T& owner, V value) { owner.*field = value; }, to, seconds);
    }
    // Of anything with a `color`, an `alpha`, or `Alpha` and `SetAlpha`.
    template <class T>
    static Tween Fade(const Ref<T>& component, float to, float seconds) {
        if constexpr (requires { component->Alpha(); }) {
            return To(component, &T::Alpha, &T::SetAlpha, to, seconds);
        } else if constexpr (requires { component->alpha; }) {
            return Field(component, &T::alpha, to, seconds);
        } else {
            return To(
                component, [](T& owner) { return owner.GetColor().a; },
                [](T& owner, float a) { owner.SetColor(owner.GetColor().WithAlpha(a)); }, to, seconds);
        }
    }
    template <class T>
    static Tween Tint(const Ref<T>& component, Color to, float seconds) {
        return To(component, &T::GetColor, &T::SetColor, to, seconds);
    }

    // Which tweens are meant; what is left empty matches all. A tween inside a sequence is the sequence's business.
    struct Query {
        AnyRef target;
        std::string_view name;
        std::string_view kindPrefix;
    };
    static std::vector<Tween> Find(const Query& query);
    static void Kill(const Query& query, bool complete = false);
    // These two do nothing for an empty handle.
    static void KillOn(const AnyRef& target, bool complete = false);
    static bool IsTweening(const AnyRef& target);

private:
    // `Property`, knowing the memory that it changes.
    static Tween StartProperty(const AnyRef& target, std::function<Vector4()> get, std::function<void(Vector4)> set,
                               Vector4 to, float seconds, std::span<const std::byte> touches);
    static Vector4 Widen(float value) { return {value, 0, 0, 0}; }
    static Vector4 Widen(Vector2 value) { return {value, 0, 0}; }
    static Vector4 Widen(Vector3 value) { return {value, 0}; }
    static Vector4 Widen(Color value) { return {value.r, value.g, value.b, value.a}; }
    template <class V>
    static V Narrow(Vector4 value) {
        if constexpr (std::is_same_v<V, Color>) {
            return {value.r, value.g, value.b, value.a};
        } else if constexpr (std::is_same_v<V, float>) {
            return value.x;
        } else {
            return V(value);
        }
    }
};

} // namespace engine
