#pragma once

#include "engine/canvas/ui.h"
#include "ui/framework/ui_panel_base.h"

class Component_CurrencyBar;
class Component_NGUI_UITransition;

class Component_ObjectInfoBar;
class UI_GoalContainer;

// The garden's heads-up display.
class UIPanel_MainPanel : public UIPanelBase {
public:
    void Describe(Fields& fields) override;

    // Brings the gem button in front of the popups, or back behind them.
    void SetPremiumBtnDepth(bool front);

    Ref<SceneObject> TimeUpBanner;
    Ref<Component_ObjectInfoBar> ObjectInfoBar;

    Ref<SceneObject> btn_Restore;
    Ref<SceneObject> btn_Setting;
    Ref<SceneObject> Match3BtnGO;
    Ref<SceneObject> Obj_DragonBookButton;
    Ref<SceneObject> DragonBook_Pip;
    Ref<engine::Text> t_DragonBook_PipCount;
    // What rewards fly to
    Ref<Component_CurrencyBar> Bar_Coins;
    Ref<Component_CurrencyBar> Bar_Premium;
    Ref<engine::Text> t_ScorePoints;
    Ref<engine::Button> EnterMatch3Btn;
    Ref<engine::Button> btn_Match3Energy;
    Ref<engine::Button> btn_Weekend;
    Ref<engine::Image> flyTarget_Weekend_Energy;

    Ref<Component_NGUI_UITransition> Headline_DragonsAsleep_Transitioner;
    Ref<Component_NGUI_UITransition> Obj_BuildButtonSpendBannerTransitioner;
    Ref<Component_NGUI_UITransition> Obj_EggButtonSpendBannerTransitioner;
    Ref<UI_GoalContainer> GoalContainer;
};
