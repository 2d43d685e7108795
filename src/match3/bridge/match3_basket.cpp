/*
 * Shows a row of prop objects at positions chosen by how many there are; ResetBasket hides every
 * slot before it places any, so a smaller count after a larger one leaves no extra piece showing.
 */
#include "match3/bridge/match3_basket.h"

REGISTER_COMPONENT(Match3Basket);

void Match3Basket::Describe(Fields& fields) {
    fields.Add("propsGOs", propsGOs);
    fields.Add("oneRewardLocPos", m_oneRewardLocPos);
    fields.Add("twoRewardsLocPos", m_twoRewardsLocPos);
    fields.Add("threeRewardsLocPos", m_threeRewardsLocPos);
    fields.Add("fourRewardsLocPos", m_fourRewardsLocPos);
}

void Match3Basket::ResetBasket(int count) {
    const std::vector<std::vector<Vector3>> layouts{
        {m_oneRewardLocPos}, m_twoRewardsLocPos, m_threeRewardsLocPos, m_fourRewardsLocPos};
    if (count < 1 || count > engine::CountOf(layouts)) {
        return;
    }
    DisableAll();
    for (int slot = 0; slot < count; ++slot) {
        // A count of 3 reads m_threeRewardsLocPos; at throws when that list or propsGOs is shorter
        // than the count.
        propsGOs.at(slot)->SetLocalPosition(layouts[count - 1].at(slot));
        propsGOs.at(slot)->SetActive(true);
    }
}

void Match3Basket::DisableAll() {
    for (const Ref<SceneObject>& slot : propsGOs) {
        slot->SetActive(false);
    }
}
