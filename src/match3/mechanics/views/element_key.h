#pragma once

#include "match3/mechanics/views/timed_state.h"
#include "match3/view/element.h"

namespace match3 {

class ElementDoor;

// A key. It outlives its piece: it flies to a door, and hits that when it has arrived.
class ElementKey : public Element {
public:
    enum class State { Still, Flying, FlyingFadeOut, OpeningTheDoor, Died, Eliminate };

    static constexpr float FADE_OUT_TIME = 0.15f;
    static constexpr float FLY_TIME_MIN = 1;
    static constexpr float FLY_TIME_MAX = 1.8f;

    Ref<ElementDoor> door;

    void SetState(State state);
    bool IsDone() const { return m_state.Is(State::Died); }

    void UpdateAnimSkin(std::string_view animName = {}, bool loop = false, float startTime = 0) override;
    void OnHPChange() override {}

private:
    void Update() override;

    void Fly();
    void OpenLock() const;

    TimedState<State> m_state;
    Ref<SceneObject> m_effFlyingObj;
    float m_flyTime = 0;
    bool m_hasEliminatedDoor = false;
};

} // namespace match3
