#pragma once

#include "engine/prelude.h"
#include "engine/values/format.h"
#include "engine/values/lists.h"

namespace Qelm {

class GameUtil {
public:
    static Rect GetMainCameraViewportToWorldRect();
    static bool IsInScreen(Vector3 worldPos);

    // Keeps everything but errors off the terminal.
    static void UnEnableDebug();

    static int GetDeviceMaxFPS();
    static int GetTargetFPS(int deviceMaxFPS);
    // Picks the frame rate from the display's and `maxFps`.
    static void AutoCheckGameQuality(float duration, int maxFps);
};

class StringUtil {
public:
    static int TryParseString(std::string_view value, int def = 0);
    // "X3"
    static std::string FormatXNum(int num);
    // "1,234", or "999+" for a number of more than `figureLimit` digits.
    static std::string FormatNum(int num, int figureLimit);
    // "99%" for 0.999.
    static std::string ProgressString(float progress);

    // The pattern is left as it is when it has no placeholder, or one for which there is no argument.
    template <typename... Args>
    static std::string SafeFormat(std::string_view pattern, const Args&... args) {
        return CanFormat(pattern, sizeof...(Args)) ? engine::Format(pattern, args...) : std::string(pattern);
    }
    static bool ContainsFormatPlaceholder(std::string_view pattern);

private:
    static bool CanFormat(std::string_view pattern, int argumentCount);
};

class RandomUtil {
public:
    static float Random(float min, float max);
    // Both ends can be drawn.
    static int RandomInt(int min, int max);
    template <typename T>
    static T RandomElement(const std::vector<T>& array) {
        return array.empty() ? T() : array.at(RandomInt(0, engine::CountOf(array) - 1));
    }
};

struct IntVector2 {
    int x = 0;
    int y = 0;

    std::string ToString() const { return fmt::format("[{},{}]", x, y); }
    int GetHashCode() const { return static_cast<int>(16337u + 31u * static_cast<unsigned>(x) + y); }
    bool operator==(const IntVector2&) const = default;
};

// Everyday operations that do nothing when their target is empty or destroyed.
class PardoExtenstions {
public:
    // Both say whether the component was there.
    static bool SetActive(const Ref<Component>& component, bool flag);
    static bool SetEnable(const Ref<Component>& behaviour, bool flag);
    static void SetParent(const Ref<Component>& component, const Ref<SceneObject>& parent);
    static void DestroySelf(const Ref<engine::Destroyable>& object) { Destroy(object); }

    template <typename Label>
    static void SetText(const Ref<Label>& label, const std::string& text) {
        if (label)
            label->SetText(text);
    }
    template <typename Callback, typename... Args>
    static void Dispatch(const Callback& callback, Args&&... args) {
        if (callback)
            callback(std::forward<Args>(args)...);
    }

    // Adds the component when the object has none.
    template <typename T>
    static Ref<T> SafeGetComponent(const Ref<SceneObject>& object) {
        return object ? object->GetOrAddComponent<T>() : nullptr;
    }
    template <typename T>
    static Ref<T> SafeGetComponent(const Ref<Component>& component) {
        return component ? SafeGetComponent<T>(component->Object()) : nullptr;
    }
};

} // namespace Qelm

template <>
struct std::hash<Qelm::IntVector2> {
    std::size_t operator()(const Qelm::IntVector2& point) const { return point.GetHashCode(); }
};

using Qelm::GameUtil, Qelm::PardoExtenstions, Qelm::RandomUtil;
