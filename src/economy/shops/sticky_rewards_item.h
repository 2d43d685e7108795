#pragma once

#include "engine/prelude.h"

class Component_Overlay_DrawnObjectIcon;

// A reward's icon that can be lit up.
class Component_NGUI_StickyRewards_Item : public Component {
public:
    void Describe(Fields& fields) override;
    void SetRewardIcon(const std::string& rewardId);
    void SetHighlight(bool on);

private:
    Ref<Component_Overlay_DrawnObjectIcon> rewardIcon;
    Ref<SceneObject> highlight;
};
