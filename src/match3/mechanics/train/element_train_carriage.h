#pragma once

#include <optional>

#include "match3/mechanics/train/carriage_move_controller.h"
#include "match3/mechanics/views/timed_state.h"
#include "match3/view/element.h"

namespace engine {
class BoneFollower;
}

namespace match3 {

// One carriage of the toy train, with the coupling to the one behind it. Its clips are named for the way that it heads,
// and those of rolling are not played but posed by the distance travelled, one for each half cell.
class ElementTrainCarriage : public Element {
public:
    using Node = CarriageMoveController::Node;

    enum class State {
        None,
        Still,
        DelayBeforeMove,
        Moving,
        DelayBeforeCollectTicket,
        CollectTicket,
        Ready,
        DelayBeforeClick,
        Click,
        Stoping,
        InStation,
        Collect,
        Died,
    };

    static constexpr float Z_TOP = -0.05f;
    static constexpr float MIN_Z_OFFSET = 0.0001f;
    static constexpr float CARRIAGE_ANIM_DELAY = 0.1f; // After the carriage in front.

    void Describe(Fields& fields) override;

    Ref<engine::BoneFollower> joint;     // The coupling to the carriage behind.
    Ref<engine::BoneFollower> jointHead; // Where that of the carriage in front ends.
    std::vector<Node> movePath;

    bool isHead() const { return element()->SubType == 1; }
    bool isTail() const { return !m_nextTrainCarriage; }
    void SetNextCarriage(const Ref<ElementTrainCarriage>& next);

    void SetState(State state);
    bool TestState(State state) const { return m_state.Is(state); }
    bool IsMoveOver() const { return TestState(State::Still) || TestState(State::Died); }
    bool IsCollected() const { return TestState(State::Collect) || TestState(State::Died); }

    void ExtendPath(const Ref<CellModel>& cell) { movePath.emplace_back(cell, static_cast<float>(movePath.size())); }
    // Sets off along `movePath` when its turn comes.
    void InitMoveController();
    void OnCollectTicket() { Await(State::DelayBeforeCollectTicket, 0.2f); }
    void OnClick() { Await(State::DelayBeforeClick, 0); }

    // Clips

    // Empty for what is no direction. With `updateLocalScale` the rig is mirrored for those that lead left.
    std::string GetAnimNameBaseOnDirection(Vector2 direction, bool updateLocalScale);
    void UpdateAniDirectionAndFlip(const Node& node);
    // For the half cell out of a centre, and for the one into the next.
    void SetAnimationMoving() { SetRollingClip(m_curAnimNameDirection, m_nextAnimNameDirection); }
    void SetAnimationMoving1() { SetRollingClip(m_preAnimNameDirection, m_curAnimNameDirection); }
    void UpdateCurAnimationPercentage(float percentage);

    // Depth, which the train sets after every frame

    // Its height and, to tell level ones apart, how its track bends.
    std::pair<int, float> DepthKey() const;
    void UpdateCarriageSortingZ(int index);
    void UpdateJoint();

    void InitView() override;
    void AdjustZOrder(const Ref<Grid>&) override {}
    void ShowStillAnim() override {}
    void ShowClickAnim() override;

private:
    void Update() override;

    void Await(State state, float extraDelay);
    void Roll();
    void ResetMoveController();
    void EnterStation();
    void Collect();
    void StopSound() const;
    void ShowHeadingClip(std::string_view prefix, bool loop) {
        ShowAnim(std::string(prefix) + m_curAnimNameDirection, loop);
    }
    void SetRollingClip(const std::string& from, const std::string& to);
    void UpdateJointSortingZ();

    TimedState<State> m_state;
    float m_delayTime = 0;
    std::optional<CarriageMoveController> m_moveController;
    Ref<ElementTrainCarriage> m_nextTrainCarriage;
    Ref<SceneObject> m_effect;
    Shared<engine::ClipPlay> m_curAnimation;
    std::string m_preAnimNameDirection;
    std::string m_curAnimNameDirection;
    std::string m_nextAnimNameDirection;
};

// The station at the end of the track.
class ElementTrainStation : public Element {
public:
    enum class State { Still, RollBegin, OneCarriageIn };

    static constexpr float Z_OFFSET = -0.06f; // In front of the carriages.

    void SetState(State state);
    void TrainRollBegin();
    void OneCarriageIn() { SetState(State::OneCarriageIn); }

    void AdjustZOrder(const Ref<Grid>& grid) override;

private:
    State m_state = State::Still;
};

} // namespace match3
