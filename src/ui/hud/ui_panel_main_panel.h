#pragma once

#include "engine/canvas/ui.h"
#include "engine/values/date_time.h"
#include "ui/framework/ui_panel_base.h"

namespace Qelm::Chat {
class ChatMsgBase;
}
class Component_CurrencyBar;
class Component_NGUI_ShopButton;
class Component_NGUI_UITransition;
class Component_ObjectInfoBar;
class Component_Overlay_DrawnObjectIcon;
class Component_ProfileTopBar;
class Component_ToWinPanel;
class HUD_Button_Discovery;
class HudEntry;
class HudEventEntry;
class UI_GoalContainer;

// The garden's heads-up display, and the door to nearly every feature. It is made once at the start; `CommonUISystem`
// decides what it shows.
class UIPanel_MainPanel : public UIPanelBase {
public:
    using Button = Ref<engine::Button>;
    using Label = Ref<engine::Text>;
    using Node = Ref<SceneObject>;
    using Entry = Ref<HudEventEntry>;
    using Transition = Ref<Component_NGUI_UITransition>;

    // The panel that the friends' button opens.
    static constexpr auto kFriendsPanel = "UIPanel_Friends";

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;
    void OnLanguageChanged() override;

    // --- Refreshing ---

    Task<> UpdatePlayerProfile();
    void RefreshEnergyText();
    // Shows a count that the lives in flight have reached.
    void RefreshEnergyTextAddOneTemp(int count);
    void JustOpenDailyPass();
    void RefreshMonthlyCardDaysLeft();
    void RefreshDailyOrderTaskPip(bool active);
    void SetE_mailPip(bool isOpen);
    void ShowDialogueTip();
    void HideDialogueTip();
    // Enables or disables the button that buys gems.
    void SetPremiumBtnDepth(bool showFront, bool enableBtn = true);
    // The same, for a panel that steps aside while the gem shop is open.
    void SetWonderLandPremiumBtnDepth(const Node& panel, bool showFront, bool enableBtn);
    void SetWonderLandPanel(bool active, const Node& panel);
    void SetBlockObj(bool show);
    void ShowOrHideFriendPip(bool show);
    void ShowFriendBtnArrow();
    void SetElfInfinityEnergy(bool isShow, float sliderValue, engine::TimeSpan left);
    void ResetPosition_RightBottomContainer(bool hideInTutor);
    void ResetPosition_RightPip_RightBottomMiddle();
    void ShowOrHidePackBtn();

    // Notices of which this layout needs none.
    void SetCoinBtnDepth(bool /*showFront*/) {}
    void SetVictoryChestDepth(bool /*showFront*/) {}
    void StartLockShake() {}
    void StopLockShake() {}
    void SetLockBtnPos(bool /*isAtHome*/) {}
    void SetObjBarOffsetInLevel() {}
    void ShowOrHideLeagueBtn(bool /*show*/) {}
    void ShowChatMessageTip(const Shared<Qelm::Chat::ChatMsgBase>& /*chatData*/) {}

    // --- Buttons (ui_panel_main_panel_buttons.cpp) ---

    void ClickSettingBtn();
    void ClickSevenDayTask();
    void ClickPiggyBank();
    void ClickLogInReward();
    void ClickMonthlyCard();
    void OpenMatch3Enter();
    void OpenMatch3Energy();
    void OpenDailyTask();
    void ClickProfileBtn();
    void ClickFriendsBtn();
    void ClickMergeHelp();
    void ClickWhileBlocked();
    void OnClickCloudNetworkIcon();

    // --- Its parts ---

    // Headlines
    Label t_HeadlineGeneric;
    Transition HeadlineGeneric_Transitioner, Headline_DragonsAsleep_Transitioner;
    Node Headline_threeCombineTF, TimeUpBanner;
    // Asks for the tap that a won level waits for once the player has tapped its banner away.
    Node WinTapToContinue;
    // Score, goals and profile
    Node ScoreRoot, scoreInnerRoot, ToWinGoalStar, profileBgTran, dialogueTipRoot;
    Label t_ScorePoints;
    Button btn_StarTally;
    Ref<UI_GoalContainer> GoalContainer;
    // Opened from the to-win star.
    Ref<Component_ToWinPanel> ToWinPanel;
    Ref<Component_ProfileTopBar> ProfileTopBar;
    // Currencies and the selected object
    Ref<Component_CurrencyBar> Bar_Coins, Bar_Premium;
    Button btn_BuyPremium;
    Node coinsSliderRoot;
    Transition Obj_BuildButtonSpendBannerTransitioner, Obj_EggButtonSpendBannerTransitioner;
    Ref<Component_ObjectInfoBar> ObjectInfoBar;
    // Settings and friends; the cloud icon opens the account until the settings come in
    Node btn_Setting, settingPip, btn_Restore, btn_CloudNetwork, friendBtn, friendBtnPip, friendBtnArrow;
    // The ways into levels, and out
    Node Match3BtnGO, InfiniteEnergyIcon, InfiniteEnergyEffect, match3EnergyCountDownRoot;
    Button EnterMatch3Btn, btn_Match3Energy, btn_LevelPicker, btnExitLevelToGarden;
    // The merge helper
    Node btn_MergeHelp;
    Label txt_MatchLevel, EnergyText, tmp_Match3EnergyCountDown;
    Ref<engine::Slider> slider_Match3EnergyCountDown;
    // Tireless creatures
    Node elfInfinityEnergyContainer;
    Ref<engine::Slider> elfInfinityEnergySlider;
    Label elfInfinityCountDown;
    // Shop, book, chests and discoveries
    Ref<Component_NGUI_ShopButton> UberShopButton;
    Node Obj_DragonBookButton, DragonBook_Pip, MainfaceEffectPoint;
    Label t_DragonBook_PipCount;
    Ref<HudEntry> victoryChestsInventory;
    Ref<HUD_Button_Discovery> hud_Button_Discovery;
    Button btn_Discovery;
    // Daily things and the card album
    Node dailyTaskPIP;
    Button BtnMonthlyCard, btn_collection, btn_RewardCardPack;
    Label MonthlyCardDaysLeft, MonthlyCardNextClaimTimeText;
    // Offers
    Button btn_pack, btn_cycleGift;
    Node btn_pack_NormalIcon, btn_pack_ElfIcon;
    Ref<Component_Overlay_DrawnObjectIcon> btn_pack_ElfIconDrawnObjectIcon;
    Label cycleGiftCountDownText;
    // The weekend's energy counter, which the HUD runs; the events lay out their own entries (hud_entry.h)
    Ref<engine::Image> flyTarget_Weekend_Energy;
    Label t_Weekend_Energy;

    Node BlockObj, wonderLandPanel;
    // At its least value while no cycle gift runs.
    engine::DateTimeOffset cycleGiftExpiredTimeOffset;

private:
    void OnDisabled() override { StopAllRoutines(); }
    void Update() override;

    void WireButtons();
    void OnClick(const Button& button, std::function<void()> action);
    void ClickBuyPremium();
    void ClickElfBook();
    void ClickDailyGoals();

    float timer = 1;
};
