#pragma once

#include "engine/canvas/ui.h"
#include "ui/hud/hud_entry.h"

class Component_Overlay_DrawnObjectIcon;

// The battle pass's button on the main panel, with the season's creature, the next level's progress or the marker
// that rewards wait, and the time left of the season while it is open. `BattlePassSystem` fills it.
class BattlePassHudEntry : public HudEntry {
public:
    static constexpr auto kButton = "btn_OpenBp";

    void Describe(Fields& fields) override;
    // The pass decides for itself whether its button shows.
    void ShowOrHide(bool mayShow) override;
    void Refresh() override;
    void EverySecond() override;
    void Tap() override;
    // Away from home its time left stands still, in the words of the language that it was written in.
    void OnLanguageChanged() override;

    Ref<Component_Overlay_DrawnObjectIcon> battlePassDrawnObjectIcon;
    Ref<engine::Slider> slider_bp;
    Ref<SceneObject> battlePass_TaskContainer;
    Ref<engine::Text> lbl_battlePassProgress;
    Ref<SceneObject> battlePass_FinishContainer;

private:
    void WriteTimeLeft();

    Ref<engine::Text> m_seasonEnd;
};
