#pragma once

#include "match3/mechanics/views/timed_state.h"
#include "match3/view/element.h"

namespace match3 {

class ElementTrainCarriage;

// A ticket. It outlives its piece: it flies to the head of the train, and is counted when it has faded into it.
class ElementTrainTicket : public Element {
public:
    enum class State { Still, Flying, FlyingFadeOut, Died, Eliminate };

    static constexpr float FADE_OUT_TIME = 0.35f;
    static constexpr float FLY_TIME_MIN = 1;
    static constexpr float FLY_TIME_MAX = 1.8f;

    Ref<ElementTrainCarriage> trainHead;

    void SetState(State state);
    bool IsDone() const { return m_state.Is(State::Eliminate); }

    void UpdateAnimSkin(std::string_view animName = {}, bool loop = false, float startTime = 0) override {
        SetAnimSkin("default", animName, loop, startTime);
    }
    void OnHPChange() override {}

private:
    void Update() override;

    void Fly();
    void FadeOut();
    void Arrive();

    TimedState<State> m_state;
    Ref<SceneObject> m_effFlyingObj;
    float m_flyTime = 0;
};

} // namespace match3
