/*
 * Gathers the strings, versions and shared materials that other code refers to by constant, so
 * that a name is spelled in one place. Nearly everything is fixed when compiled; the typed storage
 * keys are objects defined in the source file, and the two materials are slots filled while the
 * game runs. The constants are only data, so callers do the joining of prefixes, suffixes and
 * folders themselves. A constant's own name often differs from its text, and it is the text that
 * must match what is looked up.
 */
#pragma once

#include "engine/core/shared.h"
#include "engine/math/vector.h"
#include "platform/storage/stored_key.h"

#include <map>

namespace engine {
class Material;
}

// Names and numbers that the game's systems share. A value that ends in "_" or "/" is a prefix.
struct Consts {
    // The versions of the home garden's map file and of its fog layout.
    static constexpr int HomeMapCurrentVersion = 4;
    // Counted apart from the map version, so one can rise without the other: 3 here against 4
    // there. The offsets that follow are keyed by the map version and have an entry for 4 alone,
    // so a new map version needs its own entry if its offset is to be found.
    static constexpr int HomeFogMapCurrentVersion = 3;
    // The cell offsets of the home map, by its version.
    static inline const std::map<int, engine::Vector2Int> LevelHomeMapOffsetDict{{4, {0, 0}}};

    // Taken from the material cache when a rig first stands in a panel.
    static inline engine::Shared<engine::Material> spineDefaultMaterial;
    // Both material slots start empty and can be assigned from anywhere, so a reader must allow
    // for one that has not been filled yet. Being inline, each is a single object for the whole
    // program and not one copy for each source file that includes this header.
    static inline engine::Shared<engine::Material> spineMaterial_BPElf_012;

    // Equals playerAvatorPicturePrefix followed by 1, but is a literal of its own, so a change to
    // the prefix has to be repeated here. Like the other plain strings it is a const char pointer:
    // == between two of them compares addresses, and + needs a std::string on one side.
    static constexpr auto playerDefaultAvator = "Profile_picture_1";

    // Level ids
    static constexpr auto LEVEL_HOME = "Level_Home";
    // The last number of the constant is the last number of the text: LEVEL_START_3 stands for
    // Level_1_3. The text is the id, so renaming the constant is harmless while editing the text
    // points to another level.
    static constexpr auto LEVEL_START_1 = "Level_1_1";
    static constexpr auto LEVEL_START_3 = "Level_1_3";
    // The suffix is part of the id, so this is a different level id from a plain Level_1_4.
    static constexpr auto LEVEL_START_4_CHALLENGE = "Level_1_4_Challenge";
    // Here too the constant carries only the last number, and the text holds both: Level_2_2.
    static constexpr auto LEVEL_Grasslands_2 = "Level_2_2";

    // Storage keys. AD_WatchTimes is a suffix for an advert's key.
    static constexpr auto PlayerPrefs_ReduceOpenChestCost = "ReduceOpenChestCost";
    // Three separate keys, so that a value stored for one does not overwrite that of the others.
    // They differ in a single digit, which makes a wrong copy easy to miss.
    static constexpr auto PlayerPrefs_PremiumLand1_AdDay = "PremiumLand1_AdDay";
    static constexpr auto PlayerPrefs_PremiumLand2_AdDay = "PremiumLand2_AdDay";
    static constexpr auto PlayerPrefs_PremiumLand3_AdDay = "PremiumLand3_AdDay";
    // Changing the text of a storage key leaves the value saved under the old text behind, and the
    // next read finds nothing under the new one.
    static constexpr auto PlayerPrefs_AD_lastDateTimeEnterHomeShowGiftPack = "AD_lastDateTimeEnterHomeShowGiftPack";
    static constexpr auto PlayerPrefs_AD_BoatADProgressCount = "AD_BoatADProgressCount";
    static constexpr auto PlayerPrefs_Setting_HideWhiteHighLight = "Setting_HideWhiteHighLight";
    // The text keeps the PlayerPrefs_ prefix here, whereas the neighbours above drop it. A key can
    // therefore not be derived from the constant's name by cutting the prefix.
    static constexpr auto PlayerPrefs_GiveRewardInGarden = "PlayerPrefs_GiveRewardInGarden";
    // Brings its own underscore, so it is joined without another: ADKey_DailyPackAD gives
    // ADKey_DailyPackAD_WatchTimes. On its own it would be one key shared by every advert.
    static constexpr auto AD_WatchTimes = "_WatchTimes";
    static constexpr auto ADKey_DailyPackAD = "ADKey_DailyPackAD";
    // The words stand in another order in the text than in the constant, so search for both when
    // tracing its use.
    static constexpr auto DAILY_PASS_JUST_OPENED = "JustOpenDailyPass";
    // The typed keys are not constexpr, and their definitions are in one source file. Code that
    // runs while another file's static objects are being built may meet them before they are
    // constructed.
    static const StoredText SaveKey_MyselfTag;
    static const StoredText SaveKey_InviterTag;
    // A bare string, so unlike the typed keys around it, it says nothing about the kind of value
    // stored and carries no BackedUp number. The caller has to use the same kind for reading and
    // writing.
    static constexpr auto SaveKey_InviteFriendsCount = "inviteFriendsCount";
    static const StoredFlag SaveKey_SettingShakeOn;
    // The three battle pass keys are independent of each other, so setting or clearing one leaves
    // the other two as they were.
    static constexpr auto SaveKey_ShowBattlePassTutorPanel = "ShowBattlePassTutorPanel";
    static constexpr auto SaveKey_BattlePassFinishShow = "BattlePassFinishShow";
    static constexpr auto SaveKey_BattlePassPreviewShow = "BattlePassPreviewShow";
    // The match-3 wins that the garden's goals have not heard of yet.
    static const StoredInt SaveKey_Goal_Match3_FinishLevelTimes;
    // Written in capitals, unlike its neighbours, and text keys are compared with case, so the
    // capitals must stay.
    static constexpr auto SaveKey_GuildEggFirstBuy = "GUILD_EGG_FIRST_BUY";
    // Stored under Tip_Universal_Egg, which is distinct from the board object's Universal_Egg
    // below.
    static const StoredFlag SaveKey_TipUniversalEgg;

    // Tags of the gem shop's cards
    static constexpr auto PremiumShop_Tag_DiamondCard = "a";
    // The tags need only differ from one another within the shop, but a single letter is too short
    // to search for, so look for the constant when tracing a card.
    static constexpr auto PremiumShop_Tag_PackCard_1 = "b";
    static constexpr auto PremiumShop_Tag_PackCard_2 = "c";
    // The text is not the constant's ending: MonthlyCard stands for monthcard, so a tag built from
    // the name would not match.
    static constexpr auto PremiumShop_Tag_MonthlyCard = "monthcard";
    static constexpr auto PremiumShop_Tag_DailyCard = "exchage";

    // Board objects and pictures
    static constexpr auto playerAvatorPicturePrefix = "Profile_picture_";
    // The text is the same as the constant here, which does not hold for the next one.
    static constexpr auto Universal_Egg = "Universal_Egg";
    // Stands for Wildcard_4, so a search for Universal_Item in data finds nothing that this
    // constant refers to.
    static constexpr auto Universal_Item = "Wildcard_4";
    // A prefix to which a name is added, so Egg would give NeedDownLoad_Egg. It is not the start
    // of the next constant's text, although the constants' names suggest it.
    static constexpr auto Temporary_Object = "NeedDownLoad_";
    // A whole name, used as it stands and not completed with a suffix.
    static constexpr auto Temporary_Object_1x1 = "Temporary_Object_1x1";

    // Interface that stands in the world
    static constexpr auto UI_InWorld_DirectUpgrade = "WorldUI_DirectUpgrade";
    // The names from here to the root folder's constant carry no folder. Joined to that root, this
    // one reads InWorld/WorldUI_DailyQuest_Progress.
    static constexpr auto UI_InWorld_DailyQuest_Progress = "WorldUI_DailyQuest_Progress";
    // For this group ProgressMeter in the constant becomes Slider in the text, so HealLand is
    // found as WorldUI_Slider_HealLand.
    static constexpr auto UI_InWorld_ProgressMeter_HealLand = "WorldUI_Slider_HealLand";
    static constexpr auto UI_InWorld_ProgressMeter_Harvest = "WorldUI_Slider_Harvest";
    static constexpr auto UI_InWorld_ProgressMeter_Sleep = "WorldUI_Slider_Sleep";
    static constexpr auto UI_InWorld_ProgressMeter_Fog = "WorldUI_Slider_Fog";
    // The Timedown meters keep their word in the text and do not become sliders. This one is the
    // general meter's name with _Dupe added, yet a separate name.
    static constexpr auto UI_InWorld_TimedownMeter_Dupe = "WorldUI_TimedownMeter_Dupe";
    static constexpr auto UI_InWorld_ProgressMeter_AlarmBonus = "WorldUI_Slider_AlarmBonus";
    static constexpr auto UI_InWorld_ProgressMeter_Build = "WorldUI_Slider_Build";
    static constexpr auto UI_InWorld_TimedownMeter = "WorldUI_TimedownMeter";
    static constexpr auto UI_InWorld_ProgressMeter_HP_Normal = "WorldUI_Slider_HP_Normal";
    // Ends in its slash, so a name follows directly.
    static constexpr auto UI_InWorld_Root = "InWorld/";
    // From here to the end of the group the folder is already in the text. Adding the root again
    // would give InWorld/InWorld/WorldUI_ImmuneLand_Popup, which is a different path.
    static constexpr auto UI_InWorld_ImmuneLand_Popup = "InWorld/WorldUI_ImmuneLand_Popup";
    static constexpr auto UI_InWorld_KeyObject_Popup = "InWorld/WorldUI_KeyObject_Popup";
    static constexpr auto UI_InWorld_ProgressMeter_DeadeningTile = "InWorld/WorldUI_Slider_DeadeningTile";
    static constexpr auto UI_InWorld_ProgressMeter_Emit = "InWorld/WorldUI_Slider_Emit";
    // Already has the folder as well, although its constant is named after the bare object and
    // lacks the UI_InWorld part.
    static constexpr auto WorldUI_Slider_Exchange = "InWorld/WorldUI_Slider_Exchange";

    // Panels, cards, slots and asset paths
    static constexpr auto UI_PremiumShop_Common = "UI_PremiumShop_Common";
    static constexpr auto UIPanel_PremiumShop = "UIPanel_PremiumShop";
    static constexpr auto UIPanel_CollectedGems = "UIPanel_CollectedGems";
    static constexpr auto UI_EditProfile_ProfilePic = "UI_EditProfile_ProfilePic";
    static constexpr auto UI_EditProfile_ProfileFrame = "UI_EditProfile_ProfileFrame";
    // Ends in a slash and takes a bare panel name: with UIPanel_Battery it gives
    // Popup/UIPanel_Battery.
    static constexpr auto UIPath_PopupRoot = "Popup/";
    static constexpr auto UIPanel_CloudLockInfo = "UIPanel_CloudLockInfo";
    static constexpr auto UIPanel_LevelOption = "UIPanel_LevelOption";
    static constexpr auto UIPanel_ProgressionDupe = "UIPanel_ProgressionDupe";
    static constexpr auto UIPanel_ComeBack = "UIPanel_ComeBack";
    static constexpr auto UIPanel_AccountLogin = "UIPanel_AccountLogin";
    static constexpr auto UIPanel_EmailLogin = "UIPanel_EmailLogin";
    static constexpr auto UIPanel_LoginTip = "UIPanel_LoginTip";
    static constexpr auto UIPanel_SuperThreeDayPack = "UIPanel_SuperThreeDayPack";
    static constexpr auto UIPanel_VuziShipBattlePassPanel = "UIPanel_VuziShipBattlePassPanel";
    static constexpr auto UIPanel_FarmPanel = "UIPanel_FarmPanel";
    static constexpr auto UIPanel_NewGiftPack_valentine = "UIPanel_NewGiftPack_valentine";
    static constexpr auto UIPanel_GeneralPack = "UIPanel_GeneralPack";
    // The slot's text begins with UI_ and not with the UIPanel_ of its constant, and an underscore
    // stands before Slot. Adding Slot to the panel's name would therefore miss it.
    static constexpr auto UIPanel_GeneralPackSlot = "UI_GeneralPack_Slot";
    // The three mail constants say E_mail where the text says Mail, so neither the panel nor its
    // two slots can be found by the constant's spelling.
    static constexpr auto UIPanel_E_mailPanel = "UIPanel_Mail";
    static constexpr auto UIPanel_UIPanel_E_mailSlot = "UI_Mail_Slot";
    static constexpr auto UIPanel_UIPanel_E_mailGiftSlot = "UI_Mail_GiftSlot";
    static constexpr auto UIPanel_DailyTask = "UIPanel_DailyTask";
    static constexpr auto UIPanel_ActivityTaskFinish = "UIPanel_ActivityTaskFinish";
    static constexpr auto UIPanel_JigsawTask = "UIPanel_JigsawTask";
    static constexpr auto UIPanel_TomatoTask = "UIPanel_TomatoTask";
    static constexpr auto UIPanel_Weekend1_Desk = "UIPanel_Weekend1_Desk";
    static constexpr auto UIPanel_Activity_MoonColorBubble = "UIPanel_Activity_MoonColorBubble";
    static constexpr auto UIPanel_Activity_MoonEnd = "UIPanel_Activity_MoonEnd";
    static constexpr auto UIPanel_Activity_MoonDoubleReward = "UIPanel_Activity_MoonDoubleReward";
    static constexpr auto UIPanel_Activity_MoonGoalProgress = "UIPanel_Activity_MoonGoalProgress";
    static constexpr auto UIPanel_BuyFindTreasureGoldPass = "UIPanel_BuyFindTreasureGoldPass";
    // Both competition names include their folder, so they must not be given one again, whereas
    // the panels around them are bare names.
    static constexpr auto UIPanel_CompetitionPanel = "Competition/UIPanel_CompetitionPanel";
    static constexpr auto UIPanel_CompetitionVictory = "Competition/UIPanel_CompetitionVictory";
    static constexpr auto UIPanel_DrawnObjectInfo = "UIPanel_DrawnObjectInfo";
    static constexpr auto UIPanel_TimedBundle = "UIPanel_TimedBundle";
    static constexpr auto UIPanel_BattlePass = "UIPanel_BattlePass";
    static constexpr auto UIPanel_BattlePassInfo = "UIPanel_BattlePassInfo";
    static constexpr auto UIPanel_BattlePassCreditShop = "UIPanel_BattlePassCreditShop";
    static constexpr auto UIPanel_BattlePassEndBuy = "UIPanel_BattlePassEndBuy";
    static constexpr auto UIPanel_BattlePassFinish = "UIPanel_BattlePassFinish";
    static constexpr auto UIPanel_BattlePassPreview = "UIPanel_BattlePassPreview";
    static constexpr auto UIPanel_BattlePassPurchase = "UIPanel_BattlePassPurchase";
    static constexpr auto UIPanel_BoatAD = "UIPanel_BoatAD";
    static constexpr auto UIPanel_UberShop = "UIPanel_UberShop";
    static constexpr auto UI_ShopCard_TimedItem = "UI_ShopCard_TimedItem";
    static constexpr auto UI_ShopCard_EggItem = "UI_ShopCard_EggItem";
    static constexpr auto UI_ShopCard_ChestItem = "UI_ShopCard_ChestItem";
    static constexpr auto UI_ShopCard_BuildItem = "UI_ShopCard_BuildItem";
    static constexpr auto UI_TimedShop_Mystery_Item = "UI_TimedShop_Mystery_Item";
    static constexpr auto UI_DailyTask_RewardTask = "UI_DailyTask_RewardTask";
    static constexpr auto UI_ElvesBook_Item = "UI_ElvesBook_Item";
    static constexpr auto UI_ElvesBook_Tab = "UI_ElvesBook_Tab";
    static constexpr auto UIPanel_ElfStoreHouse = "UIPanel_ElfStoreHouse";
    // This slot keeps the panel's full name with Slot added, unlike the general pack's slot, so
    // the slots follow no single pattern.
    static constexpr auto UIPanel_ElfStoreHouseSlot = "UIPanel_ElfStoreHouseSlot";
    static constexpr auto UIPanel_ElfStoreHouseTip = "UIPanel_ElfStoreHouseTip";
    static constexpr auto UIPanel_StoneInfo = "UIPanel_StoneInfo";
    // A bare name in spite of UIPath in the constant.
    static constexpr auto UIPath_Event_LifeFund_CardItem = "EventLifeFund_Item";
    // The Popup folder is included here, so it must not be joined to UIPath_PopupRoot: that would
    // yield Popup/Popup/ at the front.
    static constexpr auto UIPath_Popup_Event_GoldStorage_StorageInfo = "Popup/Popup_Event_GoldStorage_StorageInfo";
    static constexpr auto UIPanel_AdConfirm = "UIPanel_AdConfirm";
    // Another UIPath constant without a folder; its text is a panel name like those around it.
    static constexpr auto UIPath_GoalFogInfoPanel = "UIPanel_GoalFogInfo";
    static constexpr auto UIPanel_BuffInfo = "UIPanel_BuffInfo";
    static constexpr auto UIPanel_ConfirmDailyPass = "UIPanel_ConfirmDailyPass";
    static constexpr auto UIPanel_DailyPassCollect = "UIPanel_DailyPassCollect";
    // A name separate from UIPanel_ConfirmDailyPass, which stays in place beside it, so callers
    // choose between the two explicitly.
    static constexpr auto UIPanel_ConfirmDailyPass_V2 = "UIPanel_ConfirmDailyPass_V2";
    static constexpr auto UIPanel_EditProfile = "UIPanel_EditProfile";
    static constexpr auto UIPanel_EnergyInfo = "UIPanel_EnergyInfo";
    static constexpr auto UIPanel_DebugTest = "UIPanel_DebugTest";
    static constexpr auto UIPanel_ChooseLanguage = "UIPanel_ChooseLanguage";
    static constexpr auto UI_ChooseLanguage_Item = "UI_ChooseLanguage_Item";
    static constexpr auto UIPanel_Battery = "UIPanel_Battery";
    static constexpr auto UIPanel_ChallengeVictory = "UIPanel_ChallengeVictory";
    static constexpr auto UIPanel_ChallengeIntro = "UIPanel_ChallengeIntro";
    static constexpr auto UIPanel_UberShopTutorial = "UIPanel_UberShopTutorial";
    static constexpr auto UIPanel_BuyMoreTime = "UIPanel_BuyMoreTime";
    static constexpr auto UIPanel_ExitChallengeLevel = "UIPanel_ExitChallengeLevel";
    static constexpr auto UIPanel_DisablePurchase = "UIPanel_DisablePurchase";
    static constexpr auto UIPanel_DisablePurchaseToggle = "UIPanel_DisablePurchaseToggle";
    static constexpr auto UIPanel_BuyGems = "UIPanel_BuyGems";
    static constexpr auto UIPanel_RewardsPanel = "UIPanel_RewardsPanel";
    static constexpr auto UIPanel_LevelPass = "UIPanel_LevelPass";
    static constexpr auto UIPanel_LevelPassSlot = "UIPanel_LevelPassSlot";
    static constexpr auto UIPanel_LevelComplete = "UIPanel_LevelComplete";
    static constexpr auto UIPanel_DownloadCloudSave = "UIPanel_DownloadCloudSave";
    static constexpr auto UIPanel_TopNoticeBar = "UIPanel_TopNoticeBar";
    static constexpr auto UIPanel_AutoToAd = "UIPanel_AutoToAd";
    static constexpr auto UIPanel_StarterPackPurchase = "UIPanel_StarterPackPurchase";
    static constexpr auto UIPanel_GenericScrollableText = "UIPanel_GenericScrollableText";
    static constexpr auto UIPanel_UpgradeConfirm = "UIPanel_UpgradeConfirm";
    static constexpr auto UIPanel_MoreGame = "UIPanel_MoreGame";
    static constexpr auto UI_Modal_BlockUnBlock = "Modal_BlockUnBlock";
    static constexpr auto UI_Modal_BlockOrReport = "Modal_BlockOrReport";
    // The text adds Merge and moves Panel to the front, so the constant's name is no guide to it.
    static constexpr auto UI_LevelInfoPanel = "UIPanel_MergeLevelInfo";
    static constexpr auto UIPanel_CommonPopupSmall = "UIPanel_CommonPopupSmall";
    static constexpr auto UIPanel_BattlePassEndTip = "UIPanel_BattlePassEndTip";
    static constexpr auto UIPanel_CommonPopupDoubleBtn = "UIPanel_CommonPopupDoubleBtn";
    // Stands for Headline_UnLockHome, with capitals placed differently from the constant; the
    // lookup text must keep its own.
    static constexpr auto UI_Main_HeadLineCombine = "Headline_UnLockHome";
    static constexpr auto UIPanel_RewardCode = "UIPanel_RewardCode";
    // The card names that end in an underscore are incomplete until the caller adds a suffix. With
    // a suffix of 1 this becomes UIPanel_CardGroup_1.
    static constexpr auto UIPanel_CardGroup = "UIPanel_CardGroup_";
    // The Help_ and Ended_ names below start with this text, so a test for this prefix also
    // accepts them. Check for the longer ones first when telling them apart.
    static constexpr auto UIPanel_CollectCard = "UIPanel_CollectCard_";
    static constexpr auto UIPanel_CollectCard_Help = "UIPanel_CollectCard_Help_";
    static constexpr auto UIPanel_OpenCardPakage = "UIPanel_OpenCardPakage_";
    static constexpr auto UIPanel_CollectCardEnded = "UIPanel_CollectCard_Ended_";
    // A complete name among the prefixes: nothing is to be added to it.
    static constexpr auto UIPanel_ShowCollectCard = "UIPanel_ShowCollectCard";
    static constexpr auto UIPanel_CompleteCardGroup = "UIPanel_CompleteCardGroup_";
    static constexpr auto UIPanel_CompleteTotal = "UIPanel_CompleteTotal_";
    static constexpr auto UIPanel_Main = "UIPanel_Main";
    // Distinct from UIPanel_Main just above, whose text is the beginning of this one, so the two
    // need an exact comparison.
    static constexpr auto UIPanel_MainPanel = "UIPanel_MainPanel";
    static constexpr auto UIPanel_Forbidden = "UIPanel_Forbidden";
    static constexpr auto UIPanel_SceneChange = "UIPanel_SceneChange";
    static constexpr auto Container_TomeTip = "Container_TomeTip";
    static constexpr auto UIPanel_FlyAD = "UIPanel_FlyAD";
    static constexpr auto UIPanel_GenericPopup1 = "UIPanel_GenericPopup1";
    // Begins with the text of UIPanel_GenericPopup1 but names a panel of its own, so comparing
    // only the beginning would confuse them.
    static constexpr auto UIPanel_GenericPopup1WithObject = "UIPanel_GenericPopup1WithObject";
    static constexpr auto UIPanel_GenericPopup2 = "UIPanel_GenericPopup2";
    static constexpr auto UIPanel_Discovery = "UIPanel_Discovery";
    static constexpr auto UI_DiscoveryBook_Item = "UI_DiscoveryBook_Item";
    static constexpr auto UIPanel_DupeAD = "UIPanel_DupeAD";
    static constexpr auto UIPanel_Setting = "UIPanel_Setting";
    static constexpr auto UIPanel_ElvesBook = "UIPanel_ElvesBook";
    static constexpr auto UIPanel_ConfirmPurchase = "UIPanel_ConfirmPurchase";
    static constexpr auto UIPanel_VictoryChestRoom = "UIPanel_VictoryChestRoom";
    static constexpr auto UIPanel_VictoryChestRoom_Purchase = "UIPanel_VictoryChestRoom_Purchase";
    static constexpr auto UIPanel_SetElvesName = "UIPanel_SetElvesName";
    static constexpr auto UIPanel_RateUs = "UIPanel_RateUs";
    static constexpr auto UIPanel_PremiumLandInfo = "UIPanel_PremiumLandInfo";
    static constexpr auto UIPanel_Friends = "UIPanel_Friends";
    static constexpr auto UI_Friends_Item = "UI_Friends_Item";
    static constexpr auto UIPanel_CoinInfo = "UIPanel_CoinInfo";
    static constexpr auto UIPanel_SignIn = "UIPanel_SignIn";
    static constexpr auto UIPanel_MonthlyCard = "UIPanel_MonthlyCard";
    static constexpr auto UIPanel_InviteFriend = "UIPanel_InviteFriend";
    static constexpr auto UIPanel_Inviter = "UIPanel_Inviter";
    static constexpr auto UIPanel_SupportCreator = "UIPanel_SupportCreator";
    static constexpr auto UIPanel_Dialogue = "UIPanel_Dialogue";
    static constexpr auto UIPanel_TutorTip = "UIPanel_TutorTip";
    static constexpr auto UIPanel_NotEnough_Space = "UIPanel_NotEnough_Space";
    static constexpr auto UIPanel_UnlockFogInfo = "UIPanel_UnlockFogInfo";
    static constexpr auto UIPanel_DecorationCharacter = "UIPanel_DecorationCharacter";
    static constexpr auto UIPath_MatchThreeRoot = "";
    static constexpr auto Match3Enter = "Match3Enter";
    static constexpr auto Match3Leave = "Match3Leave";
    static constexpr auto Match3UI_TopBar = "Match3UI_TopBar";
    static constexpr auto Match3UI_Box = "Match3UI_Box";
    static constexpr auto UIPanel_Match3_SelectReward = "UIPanel_Match3_SelectReward";
    static constexpr auto Match3_SelectRewardSlot = "Match3_SelectRewardSlot";
    static constexpr auto UIPanel_Match3_Energy = "UIPanel_Match3_Energy";
    static constexpr auto UIPanel_Match3_Win = "UIPanel_Match3_Win";
    static constexpr auto UIPanel_Match3_ItemShop = "UIPanel_Match3_ItemShop";
    static constexpr auto UIPanel_Match3_ADReward = "UIPanel_Match3_ADReward";
    static constexpr auto UIPanel_Match3Shop = "UIPanel_Match3Shop";
    static constexpr auto UIPanel_Match3_UnlockProps = "UIPanel_Match3_UnlockProps";
    static constexpr auto UIPanel_Match3Props_ShowUnlockTutor = "UIPanel_Match3Props_ShowUnlockTutor";
    // The first step's name with Step2 added; the first step itself has no number.
    static constexpr auto UIPanel_Match3Props_ShowUnlockTutorStep2 = "UIPanel_Match3Props_ShowUnlockTutorStep2";
    static constexpr auto UIPanel_PiggyBank = "UIPanel_PiggyBank";
    static constexpr auto UGUI_UI_SevenDayTask = "UGUI_UI_SevenDayTask";
    // Differs from the name above only in UIPanel against UI, so the two are easily exchanged.
    static constexpr auto UGUI_UIPanel_SevenDayTask = "UGUI_UIPanel_SevenDayTask";
    static constexpr auto UGUI_UI_ShowRewardInfo = "UGUI_UI_ShowRewardInfo";

    // Events of the match-3 boosters and lives
    static constexpr auto Match3EnergyChange = "Match3EnergyChange";
    // The sender and the listener of an event must use the same text, and a mismatch is not caught
    // by the compiler. Using the constant on both sides keeps them together.
    static constexpr auto Match3InfiniteColorBombChange = "Match3InfiniteColorBombChange";
    static constexpr auto Match3InfiniteHoriAndVertChange = "Match3InfiniteHoriAndVertChange";
    static constexpr auto Match3InfiniteBigBombChange = "Match3InfiniteBigBombChange";
    // Has no Match3 at the front, so a filter on that prefix would leave this event out.
    static constexpr auto InfiniteDoubleTomatoChange = "InfiniteDoubleTomatoChange";
    // An event apart from Match3EnergyChange: listening to one by its exact text does not bring
    // the other.
    static constexpr auto Match3EnergyChange_UIAddOne = "Match3EnergyChange_UIAddOne";
    static constexpr auto Match3LevelDIfficultyChange = "Match3LevelDIfficultyChange";

    // Particles
    static constexpr auto ParticleSystem_HitElvesTree = "ParticleSystem_HitElvesTree";
    // The text holds only a number, so the constant is what tells a reader where the effect
    // belongs. Another effect is chosen by changing the text here.
    static constexpr auto ParticleRoot_ShopBuyImpact = "ParticleSystem_048";
    static constexpr auto ParticleRoot_StarSlam = "ParticleSystem_053";
};
