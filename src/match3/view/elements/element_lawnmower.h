#pragma once

#include "match3/view/element.h"

namespace match3 {

// A lawnmower, which fills up with the jellies of its colour.
class ElementLawnmower : public Element {
public:
    void FullProgress() { Pending("match3: lawnmowers"); }
    void FullProgressValue() { Pending("match3: lawnmowers"); }
};

} // namespace match3
