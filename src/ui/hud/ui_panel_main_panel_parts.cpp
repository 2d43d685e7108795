// How the main panel finds its parts.

#include "fx/components/component_object_info_bar.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "progress/goals/goal_widgets.h"
#include "ui/hud/component_currency_bar.h"
#include "ui/hud/events/hud_event_entry.h"
#include "ui/hud/hud_entry.h"
#include "ui/hud/ui_panel_main_panel.h"
#include "ui/hud/widgets/shared_spot_buttons.h"
#include "ui/hud/widgets/shop_button.h"
#include "ui/widgets/ui_transition.h"

REGISTER_COMPONENT(UIPanel_MainPanel);

// Ties names to members and methods. Each string is a key of its own that merely matches the
// member's name today, so renaming a member in the code must leave its string alone unless the
// template changes with it. The base class describes its own fields first.
void UIPanel_MainPanel::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    // These taps are reached by name and are not subscribed in WireButtons. An action belongs in
    // one of the two places: with both in use, a single tap could run it twice.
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
    fields.Add("WinTapToContinue", WinTapToContinue);
    fields.Add("ScoreRoot", ScoreRoot);
    fields.Add("scoreInnerRoot", scoreInnerRoot);
    fields.Add("ToWinGoalStar", ToWinGoalStar);
    fields.Add("ToWinPanel", ToWinPanel);
    fields.Add("profileBgTran", profileBgTran);
    fields.Add("dialogueTipRoot", dialogueTipRoot);
    fields.Add("t_ScorePoints", t_ScorePoints);
    fields.Add("btn_StarTally", btn_StarTally);
    // OnInitUI reads the goal popups from this part, so it has to be bound by then. Without it,
    // that method ends early and the popups are left alone.
    fields.Add("GoalContainer", GoalContainer);
    fields.Add("ProfileTopBar", ProfileTopBar);
    fields.Add("Bar_Coins", Bar_Coins);
    fields.Add("Bar_Premium", Bar_Premium);
    fields.Add("btn_BuyPremium", btn_BuyPremium);
    fields.Add("coinsSliderRoot", coinsSliderRoot);
    fields.Add("Obj_BuildButtonSpendBannerTransitioner", Obj_BuildButtonSpendBannerTransitioner);
    fields.Add("Obj_EggButtonSpendBannerTransitioner", Obj_EggButtonSpendBannerTransitioner);
    fields.Add("ObjectInfoBar", ObjectInfoBar);
    // Bound as a scene object, unlike `btn_pack` or `btn_LevelPicker`, which are bound as buttons.
    // The declared type of the member decides how it can be used afterwards, so changing it means
    // changing WireButtons too.
    fields.Add("btn_Setting", btn_Setting);
    fields.Add("settingPip", settingPip);
    fields.Add("btn_Restore", btn_Restore);
    fields.Add("btn_CloudNetwork", btn_CloudNetwork);
    fields.Add("friendBtn", friendBtn);
    fields.Add("friendBtnPip", friendBtnPip);
    fields.Add("friendBtnArrow", friendBtnArrow);
    fields.Add("Match3BtnGO", Match3BtnGO);
    // RefreshEnergyText switches this and the effect on together, and `EnergyText` off at the same
    // time.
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
    // SetElfInfinityEnergy shows or hides this container, and fills the slider and countdown only
    // when showing it.
    fields.Add("elfInfinityEnergyContainer", elfInfinityEnergyContainer);
    fields.Add("elfInfinityEnergySlider", elfInfinityEnergySlider);
    fields.Add("elfInfinityCountDown", elfInfinityCountDown);
    fields.Add("UberShopButton", UberShopButton);
    fields.Add("Obj_DragonBookButton", Obj_DragonBookButton);
    fields.Add("DragonBook_Pip", DragonBook_Pip);
    fields.Add("MainfaceEffectPoint", MainfaceEffectPoint);
    fields.Add("t_DragonBook_PipCount", t_DragonBook_PipCount);
    fields.Add("victoryChestsInventory", victoryChestsInventory);
    // Two separate parts serve one feature: `btn_Discovery` receives the tap and this component
    // carries it out. WireButtons copies this reference, so it must be filled before then.
    fields.Add("hud_Button_Discovery", hud_Button_Discovery);
    fields.Add("btn_Discovery", btn_Discovery);
    fields.Add("dailyTaskPIP", dailyTaskPIP);
    fields.Add("BtnMonthlyCard", BtnMonthlyCard);
    fields.Add("btn_collection", btn_collection);
    fields.Add("btn_RewardCardPack", btn_RewardCardPack);
    fields.Add("MonthlyCardDaysLeft", MonthlyCardDaysLeft);
    // Holds one of two texts: the time until midnight once today's share is collected, or the word
    // for claiming before that.
    fields.Add("MonthlyCardNextClaimTimeText", MonthlyCardNextClaimTimeText);
    fields.Add("btn_pack", btn_pack);
    fields.Add("btn_cycleGift", btn_cycleGift);
    // Exactly one of this and `btn_pack_ElfIcon` is on while an offer is shown, depending on
    // whether the pack names a prefab to picture.
    fields.Add("btn_pack_NormalIcon", btn_pack_NormalIcon);
    fields.Add("btn_pack_ElfIcon", btn_pack_ElfIcon);
    fields.Add("btn_pack_ElfIconDrawnObjectIcon", btn_pack_ElfIconDrawnObjectIcon);
    // Written by Update while a cycle gift runs; it is not cleared when the gift's end time goes
    // back to the least value.
    fields.Add("cycleGiftCountDownText", cycleGiftCountDownText);
    fields.Add("flyTarget_Weekend_Energy", flyTarget_Weekend_Energy);
    fields.Add("t_Weekend_Energy", t_Weekend_Energy);
    // `wonderLandPanel` has no entry here, because SetWonderLandPremiumBtnDepth supplies it while
    // the game runs.
    fields.Add("BlockObj", BlockObj);
}
