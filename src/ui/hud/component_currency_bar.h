#pragma once

#include "engine/prelude.h"

namespace engine {
class Image;
class Text;
}

// Shows one currency of the wallet, counting towards its amount.
class Component_CurrencyBar : public Component {
public:
    Ref<engine::Text> t_Value;
    Ref<engine::Image> img_Icon;
    // Holds the count still while a reward is on its way.
    bool PauseCurrentShowCount = false;
};
