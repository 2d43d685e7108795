// The mark of the invite ladder's progress on a panel: it has nothing of its own, and only has to exist for the
// objects that carry it.

#include "engine/prelude.h"

class Component_NGUI_SocialDragonProgress : public Component {
public:
    void Describe(Fields&) override {}
};

REGISTER_COMPONENT(Component_NGUI_SocialDragonProgress);
