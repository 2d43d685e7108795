/*
 * Declares stored keys, each with a name, a value type and a place in the cloud backup. The
 * constants sit in an unnamed namespace, so no other file can use them: declaring them is what
 * puts the keys among StoredKeyBase::BackedUpKeys. CloudBackup::RawKeyTypes copies that list once,
 * at its first call; BuildText then reads these keys from the store and ReplaceStore writes them
 * back. A name must match the key in the store exactly, and the type selects the SaveUtils getter
 * and setter.
 */
#include "services/save/stored_key.h"

// The keys that the cloud backup carries and whose features do not declare them yet.
namespace {

// The number is the key's place in the backup's order. The places here have gaps, such as 1 to 23
// and 32 to 50, so the number for a new key has to be checked against the keys that features
// declare elsewhere too.
const StoredFlag kSaveTipElfhouse{"Save_Tip_ElfHouse", BackedUp{1}};
const StoredFlag kBattlepasspreviewshow{"BattlePassPreviewShow", BackedUp{23}};
const StoredFlag kBattlepassfinishshow{"BattlePassFinishShow", BackedUp{24}};
const StoredFlag kShowbattlepasstutorpanel{"ShowBattlePassTutorPanel", BackedUp{25}};
// A flag goes into the backup even when it is false, since StoredValue leaves out only empty texts
// and ints of 0. A restore therefore stores false under this key, where an int of 0 would leave no
// key at all.
const StoredFlag kIsPremiumPass{"is_premium_pass", BackedUp{26}};
const StoredText kBpTimesDecimalPart{"bp_times_decimal_part", BackedUp{27}};
const StoredText kMyselftag{"myselfTag", BackedUp{28}};
const StoredFlag kGuildEggFirstBuy{"GUILD_EGG_FIRST_BUY", BackedUp{29}};
const StoredInt kGoogleachievementStar{"googleachievement_star", BackedUp{30}};
// A backup that lists a text key but has no member for it is refused as a whole by ReadRawKeys. A
// listed key of another type whose member does not fit is just skipped.
const StoredText kLocalDataFirebaseId{"LOCAL_DATA_FIREBASE_ID", BackedUp{31}};
const StoredInt kGoogleachievementElfpower{"googleachievement_elfpower", BackedUp{32}};
const StoredInt kJigsawVersion{"JIGSAW_Version", BackedUp{50}};
const StoredText kJigsawEnddate{"JIGSAW_EndDate", BackedUp{51}};
const StoredInt kJigsawCount{"JIGSAW_Count", BackedUp{52}};
const StoredText kJigsawUnlockpos{"JIGSAW_UnlockPos", BackedUp{53}};
const StoredText kJigsawClaimed{"JIGSAW_Claimed", BackedUp{54}};
const StoredText kJigsawGoalsEnddate{"JIGSAW_GOALS_EndDate", BackedUp{55}};
const StoredText kJigsawGoalsProgress{"JIGSAW_GOALS_Progress", BackedUp{56}};
const StoredText kJigsawGoalsClaimTask{"JIGSAW_GOALS_Claim_Task", BackedUp{57}};
const StoredText kJigsawGoalsClaimReward{"JIGSAW_GOALS_Claim_Reward", BackedUp{58}};
const StoredText kJigsawCyclepackEnddate{"JIGSAW_CyclePack_EndDate", BackedUp{59}};
const StoredInt kJigsawCyclepackIndex{"JIGSAW_CyclePack_Index", BackedUp{60}};
const StoredInt kSavekeyCardcredits{"SaveKey_CardCredits", BackedUp{94}};
const StoredText kSavekeyCollectcard{"SaveKey_CollectCard", BackedUp{95}};
const StoredFlag kFirstCardGuide{"_first_card_guide", BackedUp{96}};
const StoredInt kWeekendVersion{"WEEKEND_Version", BackedUp{97}};
const StoredFlag kWeekendPreview{"WEEKEND_Preview", BackedUp{98}};
// A long is read back with TryLong and stored with SetLong, so it can hold values above
// 2147483647, which an int cannot. Unlike an int, it is also carried when it is 0.
const StoredLong kWeekendStartdate{"WEEKEND_StartDate", BackedUp{99}};
const StoredLong kWeekendEnddate{"WEEKEND_EndDate", BackedUp{100}};
const StoredFlag kWeekendBuygoldpass{"WEEKEND_BuyGoldPass", BackedUp{101}};
const StoredInt kWeekendPoints{"WEEKEND_Points", BackedUp{102}};
const StoredText kWeekendFreecollected{"WEEKEND_FreeCollected", BackedUp{103}};
const StoredText kWeekendGoldpasscollected{"WEEKEND_GoldPassCollected", BackedUp{104}};
const StoredText kWeekendEventid{"WEEKEND_eventID", BackedUp{105}};
const StoredText kWeekendLevelid{"WEEKEND_levelID", BackedUp{106}};
const StoredInt kWeekendCurrentenergy{"WEEKEND_CurrentEnergy", BackedUp{107}};
const StoredLong kWeekendEnergyStartcountdown{"WEEKEND_Energy_StartCountDown", BackedUp{108}};
const StoredFlag kWeekendHasshowenterdialogue{"WEEKEND_HasShowEnterDialogue", BackedUp{109}};
const StoredText kWeekendCurrentmergepack{"WEEKEND_CurrentMergePack", BackedUp{110}};
const StoredLong kWeekendMergepackCountdownend{"WEEKEND_MergePack_CountDownEnd", BackedUp{111}};
const StoredInt kWeekendCurrentspecialpack{"WEEKEND_CurrentSpecialPack", BackedUp{112}};
const StoredFlag kWeekendIsshowspecialpack50Firstset{"WEEKEND_IsShowSpecialPack50FirstSet", BackedUp{113}};
const StoredFlag kWeekendHasshowspecialpack50Firstcheck{"WEEKEND_HasShowSpecialPack50FirstCheck", BackedUp{114}};
const StoredText kWeekendBoughtspecialpack{"WEEKEND_BoughtSpecialPack", BackedUp{115}};
const StoredText kWeekend1PhotoUnlock{"WEEKEND1_PHOTO_UNLOCK", BackedUp{116}};
const StoredText kWeekend1PhotoCreditRewardClaimed{"WEEKEND1_PHOTO_CREDIT_REWARD_Claimed", BackedUp{117}};
const StoredText kWeekendPremiumlandbuyed{"WEEKEND_PremiumLandBuyed", BackedUp{118}};
// This record and its statistics travel as plain text keys. IsleRecordKeys passes over a key that
// RawKeyTypes holds, so a record declared here is not carried a second time as an isle record.
const StoredText kLevelSidejob6{"Level_Sidejob6", BackedUp{119}};
const StoredText kLevelSidejob6Stats{"Level_Sidejob6_stats", BackedUp{120}};
const StoredText kWeekendFoggoalGivecount{"WEEKEND_FOGGOAL_GiveCount", BackedUp{121}};
const StoredInt kTomatotaskPoints{"TOMATOTASK_Points", BackedUp{122}};
const StoredText kTomatotaskClaim{"TOMATOTASK_Claim", BackedUp{123}};
const StoredLong kInfinitedoubletomatoEndtime{"InfiniteDoubleTomato_EndTime", BackedUp{124}};
const StoredLong kInfinitedoubletomatoChecktime{"InfiniteDoubleTomato_CheckTime", BackedUp{125}};
const StoredInt kElfstorehouseUnlockcellnum{"ElfStoreHouse_UnlockCellNum", BackedUp{126}};
const StoredFlag kElfstorehouseHavetiped{"ElfStoreHouse_HaveTiped", BackedUp{127}};
const StoredText kElfstorehouseEggs{"ElfStoreHouse_Eggs", BackedUp{128}};
const StoredFlag kTipUniversalEgg{"Tip_Universal_Egg", BackedUp{129}};
const StoredFlag kIssettingshakeon{"isSettingShakeOn", BackedUp{131}};
const StoredText kPlayerprefsGiverewardingarden{"PlayerPrefs_GiveRewardInGarden", BackedUp{132}};

} // namespace
