#pragma once

#include "engine/prelude.h"

#include <optional>

namespace engine {
class Material;
class Renderer;
} // namespace engine

class DrawnObject;

enum class HSVChannelID { H, S, V };

// A material's turn of hue, in degrees, and its factors of saturation and brightness.
struct HSV {
    static constexpr float V_WHITE = 10;
    static constexpr float V_BLACKOUT = -1;
    static const HSV BrightWhite;
    static const HSV Blackout;

    // Shared by all who use it: change only a copy.
    static const Shared<engine::Material>& HSV_Material();

    // Not clamped.
    static HSV GetLerpSnapshot(HSV start, HSV end, float percentComplete);
    static HSV GetLerpSnapshot(HSV start, HSV end, float elapsed, float total) {
        return GetLerpSnapshot(start, end, elapsed / total);
    }

    // Of the object's first sprite or rig; none when it has neither.
    static std::optional<HSV> ExtractFrom(const Ref<SceneObject>& obj);
    static HSV ExtractFrom(const engine::Material& material);
    static float ExtractFrom(const engine::Material& material, HSVChannelID channel);
    static std::string_view GetMaterialPropertyName(HSVChannelID channel);
    static float DefaultValue(HSVChannelID channel) { return channel == HSVChannelID::H ? 0.0f : 1.0f; }
    void ApplyTo(engine::Material& material) const;

    float H = 0;
    float S = 1;
    float V = 1;
};

// A short flash of colour over all of an object's sprites and rigs: from one colour to another and back. It sits on the
// object only while it runs, and a second flash in that time is ignored.
class Flasher : public Component {
public:
    static constexpr float k_FLASH_FAST = 0.15f;

    static void FlashWhite(const Ref<DrawnObject>& target);
    static void FlashWhite(const Ref<SceneObject>& target);
    static void NudgeHue(const Ref<DrawnObject>& target, bool flashAlso);
    static void NudgeHue(const Ref<SceneObject>& target, bool flashAlso);
    // `seconds` is for each way.
    static void Flash(const Ref<SceneObject>& target, HSV startingHSV, HSV targetHSV, float seconds);
    static bool IsFlashing(const Ref<SceneObject>& obj) { return obj && obj->GetComponent<Flasher>(); }

private:
    struct Swap {
        Ref<engine::Renderer> renderer;
        Shared<engine::Material> original;
        Shared<engine::Material> flashing;
    };

    void Init(HSV startingHSV, HSV targetHSV, float seconds);
    void Update() override;
    void OnDestroyed() override;
    void Show(HSV color) const;

    std::vector<Swap> m_swaps;
    HSV m_start;
    HSV m_end;
    float m_totalTargetDuration = 0;
    float m_secondsElapsed = 0;
    bool m_reverse = false;
    bool m_done = false;
};
