#pragma once

#include "match3/mechanics/views/timed_state.h"
#include "match3/view/element.h"

// The views of blockers that need no command of their own.
namespace match3 {

// A view that hops as a whole when a carpet runs under it.
class HoppingElement : public Element {
protected:
    // False while a hop is under way.
    bool HopWhole(float height, float growth);
};

class ElementButton : public HoppingElement {
public:
    void ShowJump(bool /*toLeft*/, float jumpHeightScale) override { HopWhole(0.15f * jumpHeightScale, 1.1f); }
};

class ElementRedCarpetRolls : public Element {};

// A box of eggs, one for each hit point. Those that a hit takes fall out one after another.
class ElementTable : public HoppingElement {
public:
    enum class State { None, Still, Shake, Click, Click2, Affect, Died };
    enum class PlateState { Still, ShakingAlive, WaitingToDrop, Droping, InVisible };

    static constexpr float CONFIG_SHAKING_DELAY_TOTAL = 0.4f;
    static constexpr float CONFIG_MAX_SHAKING_DELAY_TIME_SINGLE = 0.08f;
    static constexpr float CONFIG_PLATE_CLICK_GAP = 0.2f;
    static constexpr float Z_ORDER_BACK_FLOWER = -0.001f;

    struct Plate {
        Ref<engine::Rig> anim;
        int index = 0; // From 1. The odd ones fall to the left.
        float waitTimeToDie = 1.1f;
        TimedState<PlateState> state;

        void Describe(Fields& fields);
        void SetState(PlateState next);
        void Update();
        bool IsSeated() const { return state.Is(PlateState::Still) || state.Is(PlateState::ShakingAlive); }
    };

    void Describe(Fields& fields) override;

    std::vector<Plate> plates;

    void SetState(State state);

    void InitView() override;
    void OnHPChange() override;
    void PlayAffectedAni() override;
    void ShowClickAnim() override;
    void ShowJump(bool toLeft, float jumpHeightScale) override;

private:
    void Update() override;

    void DropPlates();

    TimedState<State> m_state;
};

// A statue, which comes out of its block of stone hit by hit.
class ElementStatue : public Element {
public:
    enum class State { None, Still, Breaking, Died };

    void SetState(State state);

    void InitView() override;
    void OnHPChange() override;
    void ShowStillAnim() override { SetState(State::Still); }

protected:
    void OnAnimCompleteDelegate(const Shared<engine::ClipPlay>& entry) override;

private:
    State m_state = State::None;
};

} // namespace match3
