#pragma once

#include "engine/prelude.h"

// The button over a temple that shows the price of its upgrade.
class Component_NGUI_DirectUpgrade : public Component {
public:
    void Init(int upgradeCost);
};

// A temple, which gems can turn into the next of its chain.
class DirectUpgradeObject : public Component {
public:
    Ref<Component_NGUI_DirectUpgrade> m_directUpgradeUI;
};
