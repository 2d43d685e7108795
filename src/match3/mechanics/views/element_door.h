#pragma once

#include "match3/mechanics/views/timed_state.h"
#include "match3/view/element.h"

namespace match3 {

// A door, whose padlock shows how many keys it still needs. At the last one it opens, and then flies to its goal
// itself.
class ElementDoor : public Element {
public:
    enum class State { Still, Click, OpenLock, OpenDoor, ShowForCollect, FlyingToTarget, Eliminate };

    static constexpr float ELIMINATE_GAP_TIME = 0.2f; // Between the arrivals of two keys.

    // The padlock for one number of missing keys. The number's parent is its picture.
    class Lock {
    public:
        enum class State {
            DelayBeforeShaking,
            Shaking,
            Still,
            DelayBeforeEliminate,
            Eliminate,
            DelayBeforeClick,
            Click,
            Died,
            InVisible
        };

        void Describe(Fields& fields);

        Ref<SceneObject> lockNumber;
        float shakeDelayTime = 0;
        float clickDelayTime = 0;

        void SetState(State state);
        void Update();
        bool IsEliminate() const { return m_state.Is(State::DelayBeforeEliminate) || m_state.Is(State::Eliminate); }

    private:
        TimedState<State> m_state;
    };

    void Describe(Fields& fields) override;

    std::vector<Lock> doorLock; // From one missing key up.

    void SetState(State state);
    // Books a key's arrival, and gives the flight time that keeps it apart from those on their way.
    float CorrectFlyTime(float seconds);

    void InitView() override;
    void OnHPChange() override;
    void ShowClickAnim() override;
    bool ShowCollectAnim(int index) override;

private:
    void Update() override;

    void ShowMissingKeys();
    void Open();
    void FlyToGoal();
    void ShowEffect(std::string_view name) const;

    TimedState<State> m_state;
    std::vector<float> m_curFlyTimes; // Seconds until each flying key arrives, the latest first.
    int m_collectIndex = -1;
};

} // namespace match3
