#pragma once

#include "match3/mechanics/views/timed_state.h"
#include "match3/view/addition.h"
#include "match3/view/board/smooth_grid.h"

namespace match3 {

// Draws all the carpet of a level as one surface.
class RedCarpetSmoothGrid : public BaseSmoothGrid {
protected:
    Ref<SceneObject> Holder() const override;
    std::string GetAssetPath(int id) const override;
};

// One cell of red carpet. While it lies, it only tells the smooth grid how much of the cell is covered; its own picture
// shows when it is taken up.
class RedCarpetAddition : public Addition {
public:
    enum class State { None, Still, ScrollingPart1, ScrollingPart2, Eliminate, Destoryed };

    State state() const { return m_state.value; }
    void SetState(State state);

    // The three steps of unrolling: nothing shows yet, the near half does, all does.
    void BeginScroll();
    void ScrollPart2(bool leftToRight);
    void ScrollDown();

    void InitView() override;
    void OnHPChange() override;
    bool ShowCollectAnim(int index) override;
    void CollectFlyOver() { SetState(State::Destoryed); }

private:
    void Update() override;

    void ShowCorners(bool left, bool right);

    TimedState<State> m_state;
    Ref<RedCarpetSmoothGrid> m_redCarpetSmoothGrid;
    bool m_isTakenUp = false;
};

// The roll at the running end of a carpet.
class RedCarpetMove : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("isLeft", isLeft); }

    bool isLeft = false;

    void FadeAway();

private:
    void OnStarted() override;
};

} // namespace match3
