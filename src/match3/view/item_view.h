#pragma once

#include "engine/prelude.h"

namespace match3 {

// The base of the scene view of one board item.
class ItemView : public Component {
public:
    // Shows the model's new hit points, or destroys the view when none are left.
    virtual void OnHPChange();
};

} // namespace match3
