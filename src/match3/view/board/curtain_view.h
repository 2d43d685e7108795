/*
 * Declares a curtain's view as a machine of four states: two at rest and two moving, where a
 * moving one passes to its rest state through FinishMove. SetState restarts the clock and the
 * clip, and SwitchState picks the move to start.
 */
#pragma once

#include "match3/view/item_view.h"

namespace match3 {

// A curtain over 3 x 3 cells. Here the view leads: the model is open or closed as the view's state says.
class CurtainView : public ItemView {
public:
    enum class State { Opend, Closed, Opening, Closing };

    static constexpr std::string_view ANIM_NAME_OPENED = "still_2";
    static constexpr std::string_view ANIM_NAME_CLOSED = "still_1";
    static constexpr std::string_view ANIM_NAME_OPENING = "open";
    static constexpr std::string_view ANIM_NAME_CLOSING = "close";
    static constexpr std::string_view ANIM_AFFECTED_CLOSED = "shank_1";
    static constexpr std::string_view ANIM_AFFECTED_OPENED = "shank_2";
    static constexpr float MIN_TIME_BETWEEN_SHAKE = 0.2f;

    void Describe(Fields& fields) override;

    Ref<engine::Rig> shadowAnim;

    void InitView() override;
    State CurrentState() const { return m_state; }
    void SetState(State state);
    // Works in mid-move too: Opening counts as open, so a switch then goes to Closing.
    void SwitchState() { SetState(IsOpen() ? State::Closing : State::Opening); }
    void Shake(bool onlyWhenClosed);

private:
    void Update() override;
    // The end of a shake's clip may come here as well; FinishMove ignores it unless the curtain is
    // moving.
    void OnAnimCompleteDelegate(const Shared<engine::ClipPlay>&) override { FinishMove(); }

    bool IsOpen() const { return m_state == State::Opend || m_state == State::Opening; }
    void FinishMove();
    void ShowAnimWithShadow(std::string_view name);

    State m_state = State::Opend;
    float m_stateTime = 0;
    float m_lastShakeTimePoint = 0;
};

} // namespace match3
