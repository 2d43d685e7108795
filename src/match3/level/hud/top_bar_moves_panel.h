#pragma once

#include "engine/prelude.h"

#include <deque>

namespace engine {
class Rig;
}

namespace match3 {

// The counter of the moves left: two digits that drop at once and roll when they rise.
class TopBarMovesPanel : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> stepRoot;
    Ref<engine::Rig> onesSpine;
    Ref<engine::Rig> tensSpine;
    int currentMoves = 0; // What the digits show, or are rolling to.

    void SetMoves(int moves);
    void StartUpdateMovesAnim(int actualMoves);
    // Flies a trail for each new move from a place in the world into the counter.
    Task<> SetMovesWithTween(int moves, Vector3 origin, std::function<void()> cb = {});

private:
    void OnCreated() override;

    void OnCarry(const std::string& signal);
    void PlaceOnesDigit(bool besideTens) const;
    Task<> FlyOneMove(int number, Vector3 origin);

    std::deque<int> m_savedTens; // The tens before each carry that is still queued.
};

} // namespace match3
