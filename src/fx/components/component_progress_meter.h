#pragma once

#include "engine/prelude.h"

#include <functional>
#include <string>

namespace engine {
class Slider;
class Text;
} // namespace engine

class ProgressMeter_TimeDown;

// Keeps a progress bar, in the scene's canvas, over a board object or a cell.
class Component_ProgressMeter : public Component {
public:
    using Refresher = std::function<void(const Ref<ProgressMeter_TimeDown>&, const Ref<engine::Text>&)>;

    static constexpr float k_meterZAddition = -1;
    static inline const Vector3 k_OverlaytoWorldProgressMeterScale{1 / 240.0f, 1 / 240.0f, 1};

    void Init(const Ref<SceneObject>& positionRelativeTo, const std::string& barPrefabName, float verticalDisplacement,
              bool searchForLabelToUpdate, float horizontalDisplacement);
    void Init(const Ref<SceneObject>& positionRelativeTo, const Ref<SceneObject>& bar, float verticalDisplacement,
              bool searchForLabelToUpdate, float horizontalDisplacement);
    void UpdatePosition();
    // A meter that has lost its bar removes itself.
    bool Verify();
    // Destroys this meter and leaves the bar.
    virtual void Detach();
    // Destroys the bar and this meter.
    void DetachProgressBar();
    void TryInitSpeedUpButton(std::function<void()> event_SpeedUpButtonClicked);
    void ActivateSpeedUp();
    // First in the next frame.
    Ref<Component_ProgressMeter> CallOnUpdatePerSec(Refresher callback);
    void SpeedUpButtonClicked() const;

    Ref<SceneObject> ProgressBar;
    Ref<engine::Slider> slider_Progress;
    Ref<engine::Text> OptionalLabel;
    Ref<engine::Text> t_Optional;
    Ref<ProgressMeter_TimeDown> timeDownUI;
    std::function<void()> m_Event_SpeedUpButtonClicked;

private:
    void Update() override;
    void LateUpdate() override;

    Ref<SceneObject> m_positionRelativeTo;
    Vector2 m_displacement{0};
    Refresher m_refresher;
    float m_secondsGathered = 1;
};

// The two labels that a bar may carry.
class Component_ProgressMeterRider : public Component {
public:
    Ref<engine::Text> OptionalLabel_1;
    Ref<engine::Text> OptionalLabel_2;
};
