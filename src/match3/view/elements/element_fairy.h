#pragma once

#include "match3/model/types.h"
#include "match3/view/element.h"

namespace match3 {

// The fairy on her road. She shows her mood, and fades at the board's edge together with the sweets along the way.
class ElementFairy : public Element {
public:
    enum class State {
        None,
        Still,
        Idle,
        Worried,
        HappyRoadCleaned,
        Walk,
        ExitintCheckPointTail,
        EnteringCheckPointHead,
        DisapearDestination
    };

    static constexpr int WORRIED_COUNT = 5; // Moves left.
    static constexpr int ROUND_COUNT_PLAY_IDLE = 4;
    static constexpr float PERCENTIGE_PLAY_IDEL = 0.4f;

    void SetState(State state);
    bool TestStates(std::initializer_list<State> states) const { return std::ranges::count(states, m_state) > 0; }
    void Walk(NextRoadNodeDirection moveDir);

    // Something in her way has broken.
    void OnRoadCleaned();
    // Now and then she fidgets.
    void OnRoundEnded();
    void ResetRemainingRoundCount() { m_remainingRoundCountPlayIdle = ROUND_COUNT_PLAY_IDLE; }
    static bool IsWorried();

    void ShowStillAnim() override { SetState(State::Still); }
    // Her clips follow her state; nothing is reset apart from it.
    void ResetAni() {}

private:
    void Update() override;
    void OnAnimCompleteDelegate(const Shared<engine::ClipPlay>& entry) override;
    void TestWorried();
    std::vector<Ref<Element>> FindFadingViews();

    State m_state = State::None;
    NextRoadNodeDirection m_moveDir = NextRoadNodeDirection::None;
    int m_remainingRoundCountPlayIdle = ROUND_COUNT_PLAY_IDLE;
    std::optional<double> m_lastRoadCleanedTime;
    std::vector<Ref<Element>> m_fadingViews; // Herself too. Found once.
};

} // namespace match3
