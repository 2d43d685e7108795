#pragma once

#include "engine/prelude.h"

// Objects whose strength the player collects. Their tap calls these, at once or when they reach their counter.

class Component_Energy : public Component {
public:
    void Event_EnergyHitUI();
};

class Component_MagicEmblem : public Component {
public:
    // What the purse cannot hold comes back onto the board as one pile.
    void Event_EmblemHitUI();
};

class Component_PointsObject : public Component {
public:
    void Event_PointsHitUI();
};

class Component_PremiumCurrency : public Component {
public:
    void Event_PremiumCurrencyHitUI();
};
