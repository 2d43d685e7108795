#pragma once

#include "match3/view/element.h"

namespace match3 {

// The fairy that travels along a road.
class ElementFairy : public Element {
public:
    void OnRoadCleaned() { Pending("match3: fairy"); }
};

} // namespace match3
