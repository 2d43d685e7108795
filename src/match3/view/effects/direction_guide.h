#pragma once

#include "engine/prelude.h"

namespace match3 {

class CellModel;

// Now and then runs a wave of arrows along every stream, on boards where pieces do not simply fall down.
class DirectionGuide : public Component {
public:
    // A wave that is under way runs out.
    void Pause() { m_isRunning = false; }
    void Resume() { m_isRunning = true; }
    void DrawDirection();
    // For debugging: marks every cell for some seconds.
    void CheatShowDirection();

private:
    void OnStarted() override;
    void Update() override;

    float DrawAlong(const Ref<CellModel>& head);
    Routine ShowArrow(Vector2 place, Vector2 direction, float delay);
    Ref<SceneObject> CreateArrow(Vector2 place, Vector2 direction);

    bool m_isRunning = true;
    bool m_isGuiding = false;
    float m_guidingTime = 0;
    float m_timeCount = 0;
};

} // namespace match3
