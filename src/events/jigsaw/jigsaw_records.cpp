/*
 * Defines the six stored values that JigsawRecord declares, five texts and one whole number, each
 * tied to a store key and a BackedUp number that no other here uses.
 */
#include "events/jigsaw/jigsaw_records.h"

const StoredText JigsawRecord::GOALSEndDate{"JIGSAW_GOALS_EndDate", BackedUp{55}};
const StoredText JigsawRecord::GOALSProgress{"JIGSAW_GOALS_Progress", BackedUp{56}};
const StoredText JigsawRecord::GOALSClaimTask{"JIGSAW_GOALS_Claim_Task", BackedUp{57}};
const StoredText JigsawRecord::GOALSClaimReward{"JIGSAW_GOALS_Claim_Reward", BackedUp{58}};
const StoredText JigsawRecord::CyclePackEndDate{"JIGSAW_CyclePack_EndDate", BackedUp{59}};
const StoredInt JigsawRecord::CyclePackIndex{"JIGSAW_CyclePack_Index", BackedUp{60}};
