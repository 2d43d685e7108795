#pragma once

#include "engine/canvas/canvas_group.h"
#include "engine/prelude.h"

namespace host {

class Bridge;

// A phone's modal progress indicator, which the game raises while it waits on the cloud for something that the player
// asked for, such as a visit to a friend's camp: nothing of the game takes a tap or the back key until the game lowers
// it again. A wait too short to be seen shows nothing; a longer one dims the game under a turning wheel.
void DefineProgressVeil(Bridge& bridge);

class ProgressVeil : public Component {
public:
    static void Show();
    static void Hide();
    static bool IsUp() { return static_cast<bool>(s_up); }

    void Describe(Fields& fields) override;

private:
    // Until then the veil only keeps taps off; after it the wheel fades in.
    static constexpr float kUnseenSeconds = 0.4f;
    static constexpr float kWheelDegreesPerSecond = 240;
    // Every call that raises it is answered within this by the cloud or by its failure; one that is not is a fault
    // of the game, which must not leave the player locked out for good.
    static constexpr float kLongestWaitSeconds = 60;

    void OnStarted() override;
    void OnInput();
    void Update() override;

    static inline Ref<ProgressVeil> s_up;
    Ref<engine::CanvasGroup> shown;
    Ref<SceneObject> wheel;
    float m_raisedAt = 0;
};

} // namespace host
