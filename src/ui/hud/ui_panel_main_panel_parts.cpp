// How the main panel finds its parts.

#include "camp/victory_chests/victory_chests_entry_button.h"
#include "economy/shops/shop_button.h"
#include "fx/components/component_object_info_bar.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "progress/goals/goal_widgets.h"
#include "ui/hud/component_currency_bar.h"
#include "ui/hud/events/hud_event_entry.h"
#include "ui/hud/ui_panel_main_panel.h"
#include "ui/hud/widgets/shared_spot_buttons.h"
#include "ui/widgets/ui_transition.h"

REGISTER_COMPONENT(UIPanel_MainPanel);

void UIPanel_MainPanel::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Handler("ClickProfileBtn", this, &UIPanel_MainPanel::ClickProfileBtn);
    fields.Handler("ClickFriendsBtn", this, &UIPanel_MainPanel::ClickFriendsBtn);
    fields.Handler("ClickElfBook", this, &UIPanel_MainPanel::ClickElfBook);
    fields.Handler("ClickDailyGoals", this, &UIPanel_MainPanel::ClickDailyGoals);
    fields.Handler("OnClickCloudNetworkIcon", this, &UIPanel_MainPanel::OnClickCloudNetworkIcon);
    fields.Handler("ClickMergeHelp", this, &UIPanel_MainPanel::ClickMergeHelp);
    fields.Handler("ClickWhileBlocked", this, &UIPanel_MainPanel::ClickWhileBlocked);

    fields.Add("t_HeadlineGeneric", t_HeadlineGeneric);
    fields.Add("HeadlineGeneric_Transitioner", HeadlineGeneric_Transitioner);
    fields.Add("Headline_DragonsAsleep_Transitioner", Headline_DragonsAsleep_Transitioner);
    fields.Add("TimeUpBanner", TimeUpBanner);
    fields.Add("ScoreRoot", ScoreRoot);
    fields.Add("scoreInnerRoot", scoreInnerRoot);
    fields.Add("ToWinGoalStar", ToWinGoalStar);
    fields.Add("profileBgTran", profileBgTran);
    fields.Add("dialogueTipRoot", dialogueTipRoot);
    fields.Add("t_ScorePoints", t_ScorePoints);
    fields.Add("btn_StarTally", btn_StarTally);
    fields.Add("GoalContainer", GoalContainer);
    fields.Add("ProfileTopBar", ProfileTopBar);
    fields.Add("Bar_Coins", Bar_Coins);
    fields.Add("Bar_Premium", Bar_Premium);
    fields.Add("btn_BuyPremium", btn_BuyPremium);
    fields.Add("coinsSliderRoot", coinsSliderRoot);
    fields.Add("Obj_BuildButtonSpendBannerTransitioner", Obj_BuildButtonSpendBannerTransitioner);
    fields.Add("Obj_EggButtonSpendBannerTransitioner", Obj_EggButtonSpendBannerTransitioner);
    fields.Add("ObjectInfoBar", ObjectInfoBar);
    fields.Add("btn_Setting", btn_Setting);
    fields.Add("settingPip", settingPip);
    fields.Add("btn_Restore", btn_Restore);
    fields.Add("friendBtn", friendBtn);
    fields.Add("friendBtnPip", friendBtnPip);
    fields.Add("friendBtnArrow", friendBtnArrow);
    fields.Add("Match3BtnGO", Match3BtnGO);
    fields.Add("InfiniteEnergyIcon", InfiniteEnergyIcon);
    fields.Add("InfiniteEnergyEffect", InfiniteEnergyEffect);
    fields.Add("match3EnergyCountDownRoot", match3EnergyCountDownRoot);
    fields.Add("EnterMatch3Btn", EnterMatch3Btn);
    fields.Add("btn_Match3Energy", btn_Match3Energy);
    fields.Add("btn_LevelPicker", btn_LevelPicker);
    fields.Add("btn_MergeHelp", btn_MergeHelp);
    fields.Add("btnExitLevelToGarden", btnExitLevelToGarden);
    fields.Add("txt_MatchLevel", txt_MatchLevel);
    fields.Add("EnergyText", EnergyText);
    fields.Add("tmp_Match3EnergyCountDown", tmp_Match3EnergyCountDown);
    fields.Add("slider_Match3EnergyCountDown", slider_Match3EnergyCountDown);
    fields.Add("elfInfinityEnergyContainer", elfInfinityEnergyContainer);
    fields.Add("elfInfinityEnergySlider", elfInfinityEnergySlider);
    fields.Add("elfInfinityCountDown", elfInfinityCountDown);
    fields.Add("UberShopButton", UberShopButton);
    fields.Add("Obj_DragonBookButton", Obj_DragonBookButton);
    fields.Add("DragonBook_Pip", DragonBook_Pip);
    fields.Add("MainfaceEffectPoint", MainfaceEffectPoint);
    fields.Add("t_DragonBook_PipCount", t_DragonBook_PipCount);
    fields.Add("victoryChestsInventory", victoryChestsInventory);
    fields.Add("hud_Button_Discovery", hud_Button_Discovery);
    fields.Add("btn_Discovery", btn_Discovery);
    fields.Add("btn_OpenBp", btn_OpenBp);
    fields.Add("slider_bp", slider_bp);
    fields.Add("battlePass_TaskContainer", battlePass_TaskContainer);
    fields.Add("battlePass_FinishContainer", battlePass_FinishContainer);
    fields.Add("lbl_battlePassProgress", lbl_battlePassProgress);
    fields.Add("txt_bpEnd", txt_bpEnd);
    fields.Add("gO_SignIn", gO_SignIn);
    fields.Add("sevenDayTaskRoot", sevenDayTaskRoot);
    fields.Add("dailyTaskPIP", dailyTaskPIP);
    fields.Add("btnDailyGoals", btnDailyGoals);
    fields.Add("btn_OpenDailySignIn", btn_OpenDailySignIn);
    fields.Add("sevenDayTaskBtn", sevenDayTaskBtn);
    fields.Add("btnDailyTask", btnDailyTask);
    fields.Add("BtnMonthlyCard", BtnMonthlyCard);
    fields.Add("btn_collection", btn_collection);
    fields.Add("btn_RewardCardPack", btn_RewardCardPack);
    fields.Add("sevenDayTimerText", sevenDayTimerText);
    fields.Add("MonthlyCardDaysLeft", MonthlyCardDaysLeft);
    fields.Add("MonthlyCardNextClaimTimeText", MonthlyCardNextClaimTimeText);
    fields.Add("collectionRoot", collectionRoot);
    fields.Add("btn_pack", btn_pack);
    fields.Add("btn_cycleGift", btn_cycleGift);
    fields.Add("btn_pack_NormalIcon", btn_pack_NormalIcon);
    fields.Add("btn_pack_ElfIcon", btn_pack_ElfIcon);
    fields.Add("btn_pack_ElfIconDrawnObjectIcon", btn_pack_ElfIconDrawnObjectIcon);
    fields.Add("cycleGiftCountDownText", cycleGiftCountDownText);
    fields.Add("matchRushRoot", matchRushRoot);
    fields.Add("grapeHarvestRoot", grapeHarvestRoot);
    fields.Add("mushroomRoot", mushroomRoot);
    fields.Add("eventShopProgressRoot", eventShopProgressRoot);
    fields.Add("eventShopRoot", eventShopRoot);
    fields.Add("eventShopTaskRoot", eventShopTaskRoot);
    fields.Add("jigsawRoot", jigsawRoot);
    fields.Add("jigsawTaskRoot", jigsawTaskRoot);
    fields.Add("weekendRoot", weekendRoot);
    fields.Add("weekend1PhotoDeskRoot", weekend1PhotoDeskRoot);
    fields.Add("tomatoTaskRoot", tomatoTaskRoot);
    fields.Add("btn_MatchRush", btn_MatchRush);
    fields.Add("btn_GrapeHarvest", btn_GrapeHarvest);
    fields.Add("btn_Mushroom", btn_Mushroom);
    fields.Add("btn_EventShopProgress", btn_EventShopProgress);
    fields.Add("btn_EventShop", btn_EventShop);
    fields.Add("btn_EventShopTask", btn_EventShopTask);
    fields.Add("btn_Jigsaw", btn_Jigsaw);
    fields.Add("btn_JigsawTask", btn_JigsawTask);
    fields.Add("btn_Weekend", btn_Weekend);
    fields.Add("btn_Weekend1PhotoDesk", btn_Weekend1PhotoDesk);
    fields.Add("btn_TomatoTask", btn_TomatoTask);
    fields.Add("btn_MergeRush_pack1", btn_MergeRush_pack1);
    fields.Add("btn_GrapeHarvest_pack1", btn_GrapeHarvest_pack1);
    fields.Add("btn_GrapeHarvest_pack2", btn_GrapeHarvest_pack2);
    fields.Add("btn_GrapeHarvest_pack3", btn_GrapeHarvest_pack3);
    fields.Add("btn_Mushroom_pack1", btn_Mushroom_pack1);
    fields.Add("btn_Mushroom_pack2", btn_Mushroom_pack2);
    fields.Add("btn_Mushroom_pack3", btn_Mushroom_pack3);
    fields.Add("btn_EventShop_pack1", btn_EventShop_pack1);
    fields.Add("btn_EventShop_cyclePack", btn_EventShop_cyclePack);
    fields.Add("btn_EventShop_pack31", btn_EventShop_pack31);
    fields.Add("btn_jigsaw_pack1", btn_jigsaw_pack1);
    fields.Add("btn_jigsaw_pack2", btn_jigsaw_pack2);
    fields.Add("btn_jigsaw_cyclePack", btn_jigsaw_cyclePack);
    fields.Add("btn_jigsaw_newPack2", btn_jigsaw_newPack2);
    fields.Add("btn_jigsaw_threeAddOnePack", btn_jigsaw_threeAddOnePack);
    fields.Add("btn_weekend_pack1", btn_weekend_pack1);
    fields.Add("btn_weekend_pack2", btn_weekend_pack2);
    fields.Add("btn_Weekend_Exit", btn_Weekend_Exit);
    fields.Add("btn_WeenEndExitToHome", btn_WeenEndExitToHome);
    fields.Add("btn_Weekend_Energy", btn_Weekend_Energy);
    fields.Add("weekendEnergySliderRoot", weekendEnergySliderRoot);
    fields.Add("weekendEnergyCountDownRoot", weekendEnergyCountDownRoot);
    fields.Add("slider_Weekend_Energy", slider_Weekend_Energy);
    fields.Add("flyTarget_Weekend_Energy", flyTarget_Weekend_Energy);
    fields.Add("t_Weekend_Energy", t_Weekend_Energy);
    fields.Add("t_Weekend_Energy_CountDown", t_Weekend_Energy_CountDown);
    fields.Add("BlockObj", BlockObj);
}
