#pragma once

#include "engine/prelude.h"

class Component_MonsterHome;

// The advert button on a house's sleep bar.
class Component_SleepingBar : public Component {
public:
    void ShowRewardBtn(const Ref<Component_MonsterHome>& home) { showingForHome = home; }

    Ref<Component_MonsterHome> showingForHome;
};
