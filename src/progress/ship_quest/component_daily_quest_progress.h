#pragma once

#include "engine/canvas/ui.h"
#include "engine/prelude.h"

class Component_Overlay_DrawnObjectIcon;
class DrawnObject;

// The progress of the ship's request, over the ship and in the trade pass's panel: the object asked for, how many
// have been handed over, and the button that hands over what the camp has.
class Component_DailyQuest_Progress : public Component {
public:
    void Describe(Fields& fields) override;

    Task<> SetItemIcon(std::string assetName);
    void SetProgress(int current, int requested);
    void ToggleGiveButton(bool shown);
    void OnClickGiveNow();
    void ShowCheckmarkIcon();
    // Where the objects handed over fly to.
    Ref<SceneObject> ItemIconObject() const;

private:
    void OnCreated() override;
    void OnItemTapped();

    Ref<engine::Slider> slider_Progress;
    Ref<engine::Text> progressLabel;
    Ref<engine::Button> btn_GiveNow;
    Ref<engine::Text> t_GiveNow, pipCount;
    Ref<Component_Overlay_DrawnObjectIcon> itemIcon;
    Ref<engine::Button> btn_Item;
    Ref<SceneObject> doneCheckmark;
    Ref<DrawnObject> requestedItemIcon;
    std::string giveLabel_1, giveLabel_2;
};

// The name under which the ship's popup and the trade pass's panel know it.
using Component_NGUI_DailyQuest_Progress = Component_DailyQuest_Progress;
