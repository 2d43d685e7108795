#pragma once

#include "engine/prelude.h"

// The camp's fountain, which shows the monthly card's gems.
class Component_MonthlyCardGems : public Component {
public:
    void UpdateMonthlyGemsInCampFountain(bool forceHide);
};
