#pragma once

#include "engine/prelude.h"

namespace engine {
class Slider;
class Text;
} // namespace engine

class ProgressMeter_TimeDown;

// Keeps a progress bar over a board object or a cell.
class Component_ProgressMeter : public Component {
public:
    void Init(const Ref<SceneObject>& positionRelativeTo, const std::string& barPrefabName, float verticalDisplacement,
              bool searchForLabelToUpdate, float horizontalDisplacement);
    // Destroys the bar and this meter.
    void DetachProgressBar();

    Ref<engine::Slider> slider_Progress;
    Ref<engine::Text> OptionalLabel;
    Ref<engine::Text> t_Optional;
    Ref<ProgressMeter_TimeDown> timeDownUI;
};
