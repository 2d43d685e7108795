#pragma once

#include "platform/storage/stored_key.h"

// What the battle pass keeps in the store beside its record; the cloud backup carries all of it.
struct BattlePassKeys {
    static const StoredFlag PreviewShown;
    static const StoredFlag FinishShown;
    static const StoredFlag TutorPanelShown;
    static const StoredFlag PremiumPass;
    static const StoredText TimesDecimalPart;
    // What the store delivered for the pass once its season was over, kept for the next: the gold pass ("gold", or
    // "premium" for the white-gold one) and the steps.
    static const StoredText KeptPass;
    static const StoredInt KeptSteps;
};
