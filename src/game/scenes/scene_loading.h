#pragma once

#include "engine/prelude.h"

namespace engine {
class Slider;
class Text;
} // namespace engine

// Carries on a switch that was routed through the transition scene, as the way to a friend's camp is. An ordinary level
// load passes through a transition scene without it, since it would send that load home.
class Scene_Loading : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<engine::Text> LoadingText;
    Ref<engine::Text> LoadProgressText;
    Ref<engine::Slider> m_loadProgressBar;

private:
    void OnStarted() override { StartRoutine(ContinueSwitch()); }
    Routine ContinueSwitch();
};
