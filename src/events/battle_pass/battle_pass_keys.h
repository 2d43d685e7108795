#pragma once

#include "platform/storage/stored_key.h"

// What the battle pass keeps in the store beside its record; the cloud backup carries all of it.
struct BattlePassKeys {
    static const StoredFlag PreviewShown;
    static const StoredFlag FinishShown;
    static const StoredFlag TutorPanelShown;
    static const StoredFlag PremiumPass;
    static const StoredText TimesDecimalPart;
    // The gold pass that the store delivered once its season was over, kept for the next: "gold", or "premium" for the
    // white-gold one.
    static const StoredText KeptPass;
};
