#pragma once

#include "engine/prelude.h"

// The monthly card, which pays gems every day.
class DailyPass : public engine::SharedObject {
public:
    // Null while the player has none.
    static Shared<DailyPass> Instance();
    static bool IsDailyPassEnabled();
    static bool HasGemsToCollectToday();

    int DaysLeftToCollect() const;
    bool CollectedToday() const;
};
