#pragma once

#include "engine/prelude.h"

#include <functional>
#include <string>

namespace engine {
class Slider;
class Text;
} // namespace engine

class Component_SpeedUpButton;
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
    // Where the bar stands in the world, seen from the front; empty without a bar.
    Rect WorldRect() const;
    // Raises the bar by so much of the world over the place that it follows.
    void Lift(float by);
    // A meter that has lost its bar removes itself.
    bool Verify();
    // Destroys this meter and leaves the bar.
    virtual void Detach();
    // Destroys the bar and this meter.
    void DetachProgressBar();
    // First in the next frame.
    Ref<Component_ProgressMeter> CallOnUpdatePerSec(Refresher callback);

    // Each does nothing for a bar without a speed-up button.
    void TryInitSpeedUpButton(std::function<void()> event_SpeedUpButtonClicked);
    void SpeedUpButtonClicked() const;
    // Hides the button, once it has been paid for.
    void ActivateSpeedUp();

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
    Ref<Component_SpeedUpButton> m_speedUpComponent;
    Vector2 m_displacement{0};
    Refresher m_refresher;
    float m_secondsGathered = 1;
};

// The two labels that a bar may carry.
class Component_ProgressMeterRider : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<engine::Text> OptionalLabel_1;
    Ref<engine::Text> OptionalLabel_2;
};

// A marker on a bar that is either on or off.
class Component_ProgressMeterState : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("ActiveMarker", ActiveMarker); }

    bool Active() const { return m_active; }
    void SetActive(bool active);
    void SetData(bool active) { SetActive(active); }

private:
    Ref<SceneObject> ActiveMarker;
    bool m_active = false;
};

// The button on a bar that offers to skip the wait.
class Component_SpeedUpButton : public Component {
public:
    void Describe(Fields& fields) override { fields.Handler("Clicked", this, &Component_SpeedUpButton::Clicked); }

    void Init(const Ref<Component_ProgressMeter>& progressMeter) { m_progressMeter = progressMeter; }
    void Clicked();

private:
    Ref<Component_ProgressMeter> m_progressMeter;
};
