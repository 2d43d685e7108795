#pragma once

#include "match3/mechanics/views/timed_state.h"
#include "match3/view/element.h"

namespace match3 {

// A lamp. It lights up at its first hit, and takes its own piece off the board when its time has come.
class ElementLamp : public Element {
public:
    enum class State { None, Closed, Opening, Opened, WaitingToDie, Died };

    static constexpr float DIE_SPREAD_DLEAY = 0.05f; // For each cell of distance from the lamp that was lit last.

    void SetState(State state);
    void DelayToDie(float delay);
    bool IsWaitingToDie() const { return m_state.Is(State::WaitingToDie); }

    void InitView() override;
    void OnHPChange() override;
    void ShowStillAnim() override {}

private:
    void Update() override;

    TimedState<State> m_state;
    float m_delayToDieTime = 0;
};

} // namespace match3
