#pragma once

#include "core/time/time_stamp.h"
#include "economy/currency_id.h"
#include "engine/values/ordered_map.h"

#include <optional>

// The player's wallet.
class Currencies {
public:
    // The balances. A negative amount is stored as 0.
    static int Emblems();
    static void SetEmblems(int amount);
    static int Stone();
    static void SetStone(int amount);
    static int Premium();
    static void SetPremium(int amount);
    static int Energy();
    static void SetEnergy(int amount);

    // The cap before buffs; -1 for a currency without one.
    static int GetBaseCurrencyCaps(CurrencyID id);
    static void SetBaseCurrencyCaps(CurrencyID id, int value);

    // What each counter shows at present.
    static inline engine::OrderedMap<CurrencyID, int> currentShowCountDict;
    // When the next unit of energy is due.
    static inline std::optional<TimeStamp> s_nextEnergyTime;

    // Whole seconds; 0 when the energy is full.
    static int GetEnergyToFullTime();
};
