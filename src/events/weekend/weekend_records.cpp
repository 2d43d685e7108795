/*
 * Ties each record of the weekend to the text key it is stored under and, for those the backup
 * carries, to a backup number. The type of the object fixes how the value is read: flag, int, long
 * or text. `PassDeliveredUnread` and `HasShowTutorDialog` have no number and so stay on the
 * device. No key and no number occurs twice here, and a new record must keep it so. Changing a key
 * cuts the record off from what players have already saved under the old one.
 */
#include "events/weekend/weekend_records.h"

const StoredInt WeekendRecord::Version{"WEEKEND_Version", BackedUp{97}};
const StoredFlag WeekendRecord::Preview{"WEEKEND_Preview", BackedUp{98}};
const StoredLong WeekendRecord::StartDate{"WEEKEND_StartDate", BackedUp{99}};
const StoredLong WeekendRecord::EndDate{"WEEKEND_EndDate", BackedUp{100}};
const StoredFlag WeekendRecord::BuyGoldPass{"WEEKEND_BuyGoldPass", BackedUp{101}};
const StoredFlag WeekendRecord::PassDeliveredUnread{"WEEKEND_PassDeliveredUnread"};
const StoredInt WeekendRecord::Points{"WEEKEND_Points", BackedUp{102}};
const StoredText WeekendRecord::FreeCollected{"WEEKEND_FreeCollected", BackedUp{103}};
const StoredText WeekendRecord::GoldPassCollected{"WEEKEND_GoldPassCollected", BackedUp{104}};
// The keys are spelled unevenly, with small letters here and another prefix on the photo records
// below. They are matched as text, so they must not be tidied.
const StoredText WeekendRecord::EventID{"WEEKEND_eventID", BackedUp{105}};
const StoredText WeekendRecord::LevelID{"WEEKEND_levelID", BackedUp{106}};
const StoredInt WeekendRecord::CurrentEnergy{"WEEKEND_CurrentEnergy", BackedUp{107}};
const StoredLong WeekendRecord::EnergyStartCountDown{"WEEKEND_Energy_StartCountDown", BackedUp{108}};
const StoredFlag WeekendRecord::HasShowEnterDialogue{"WEEKEND_HasShowEnterDialogue", BackedUp{109}};
const StoredFlag WeekendRecord::HasShowTutorDialog{"WEEKEND_HasShowTutorDialog"};
const StoredText WeekendRecord::CurrentMergePack{"WEEKEND_CurrentMergePack", BackedUp{110}};
const StoredLong WeekendRecord::MergePackCountDownEnd{"WEEKEND_MergePack_CountDownEnd", BackedUp{111}};
const StoredInt WeekendRecord::CurrentSpecialPack{"WEEKEND_CurrentSpecialPack", BackedUp{112}};
const StoredFlag WeekendRecord::IsShowSpecialPack50FirstSet{"WEEKEND_IsShowSpecialPack50FirstSet", BackedUp{113}};
const StoredFlag WeekendRecord::HasShowSpecialPack50FirstCheck{"WEEKEND_HasShowSpecialPack50FirstCheck", BackedUp{114}};
const StoredText WeekendRecord::BoughtSpecialPack{"WEEKEND_BoughtSpecialPack", BackedUp{115}};
const StoredText WeekendRecord::PhotoUnlock{"WEEKEND1_PHOTO_UNLOCK", BackedUp{116}};
const StoredText WeekendRecord::PhotoCreditRewardClaimed{"WEEKEND1_PHOTO_CREDIT_REWARD_Claimed", BackedUp{117}};
const StoredText WeekendRecord::PremiumLandBuyed{"WEEKEND_PremiumLandBuyed", BackedUp{118}};
const StoredText WeekendRecord::LevelSave{"Level_Sidejob6", BackedUp{119}};
const StoredText WeekendRecord::LevelStats{"Level_Sidejob6_stats", BackedUp{120}};
const StoredText WeekendRecord::FogGoalGiveCount{"WEEKEND_FOGGOAL_GiveCount", BackedUp{121}};
const StoredInt WeekendRecord::TomatoTaskPoints{"TOMATOTASK_Points", BackedUp{122}};
const StoredText WeekendRecord::TomatoTaskClaim{"TOMATOTASK_Claim", BackedUp{123}};
const StoredLong WeekendRecord::InfiniteDoubleTomatoEndTime{"InfiniteDoubleTomato_EndTime", BackedUp{124}};
const StoredLong WeekendRecord::InfiniteDoubleTomatoCheckTime{"InfiniteDoubleTomato_CheckTime", BackedUp{125}};
// Each map takes two neighbouring places, its record and then its statistics. Index 3 is therefore
// the statistics of Level_Sidejob3, with the number 133 + 3 = 136. An entry inserted in the middle
// would shift the indices after it.
const StoredText WeekendRecord::LaterMapSaves[6]{
    StoredText{"Level_Sidejob2", BackedUp{133}}, StoredText{"Level_Sidejob2_stats", BackedUp{134}},
    StoredText{"Level_Sidejob3", BackedUp{135}}, StoredText{"Level_Sidejob3_stats", BackedUp{136}},
    StoredText{"Level_Sidejob4", BackedUp{137}}, StoredText{"Level_Sidejob4_stats", BackedUp{138}}};
