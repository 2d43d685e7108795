#pragma once

#include "services/save/stored_key.h"

// What the jigsaw event's goals and cycle pack keep in the store; the cloud backup carries all of it.
struct JigsawRecord {
    static const StoredText GOALSEndDate;
    static const StoredText GOALSProgress;
    static const StoredText GOALSClaimTask;
    static const StoredText GOALSClaimReward;
    static const StoredText CyclePackEndDate;
    static const StoredInt CyclePackIndex;
};
