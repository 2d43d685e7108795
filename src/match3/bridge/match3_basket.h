#pragma once

#include "engine/prelude.h"

// The basket that brings a win streak's special pieces into a level.
class Match3Basket : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<SceneObject>> propsGOs; // One slot for each piece.

    // Lays out and shows that many slots. Any count but 1 to 4 is ignored.
    void ResetBasket(int count);
    void DisableAll();

private:
    Vector3 m_oneRewardLocPos{0};
    std::vector<Vector3> m_twoRewardsLocPos;
    std::vector<Vector3> m_threeRewardsLocPos;
    std::vector<Vector3> m_fourRewardsLocPos;
};
