#pragma once

#include "core/containers/uber_dictionary.h"
#include "core/time/time_stamp.h"
#include "economy/currency_id.h"
#include "engine/prelude.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class MatchObjectDefinition;
enum class EnumEconEarnType;
enum class EnumEconSpendType;

// The player's wallet: amounts and caps by currency. Amounts are never negative. Nothing here is stored until the
// player's record is next saved.
class Currencies {
public:
    static constexpr int k_MAX_OVERFILLED_ENERGY = 15;
    static constexpr Color Color_CurrencyTextUnaffordable{1, 0.075f, 0.129f, 1};

    static void Init();
    static void SetNewGameData();

    // --- Amounts ---

    // 0 for an id that the wallet does not hold.
    static int GetCurrencyAmount(CurrencyID id) { return CurrencyAmounts[id]; }
    // Above the cap, gems raise it and energy stops at k_MAX_OVERFILLED_ENERGY. Reports nothing.
    static void SetCurrencyAmount(CurrencyID id, int newAmount, bool allowOverflowOfCap, std::string_view reason = {});
    // Puts back a saved amount, whatever the cap.
    static void RestoreCurrencyAmount(CurrencyID id, int amount);

    static int Emblems() { return GetCurrencyAmount(CurrencyID::Emblems); }
    static int Stone() { return GetCurrencyAmount(CurrencyID::Stone); }
    static int Premium() { return GetCurrencyAmount(CurrencyID::Premium); }
    static int Energy() { return GetCurrencyAmount(CurrencyID::Energy); }
    static int Life() { return GetCurrencyAmount(CurrencyID::Life); }
    static int Booster_Shovel() { return GetCurrencyAmount(CurrencyID::Booster_Shovel); }
    static int Booster_Bomb() { return GetCurrencyAmount(CurrencyID::Booster_Bomb); }
    static int Booster_Swapper() { return GetCurrencyAmount(CurrencyID::Booster_Swapper); }
    static void SetEmblems(int amount) { SetCurrencyAmount(CurrencyID::Emblems, amount, true); }
    static void SetStone(int amount) { SetCurrencyAmount(CurrencyID::Stone, amount, true); }
    static void SetPremium(int amount) { SetCurrencyAmount(CurrencyID::Premium, amount, true); }
    static void SetEnergy(int amount) { SetCurrencyAmount(CurrencyID::Energy, amount, true); }
    static void SetLife(int amount) { SetCurrencyAmount(CurrencyID::Life, amount, true); }
    static void SetBooster_Shovel(int amount) { SetCurrencyAmount(CurrencyID::Booster_Shovel, amount, true); }
    static void SetBooster_Bomb(int amount) { SetCurrencyAmount(CurrencyID::Booster_Bomb, amount, true); }
    static void SetBooster_Swapper(int amount) { SetCurrencyAmount(CurrencyID::Booster_Swapper, amount, true); }

    // --- Earning and spending. Those that return a number give the part of a credit that did not fit. ---

    static int UpdateCurrencyAmount(CurrencyID id, int delta, const std::string& reason = {});
    static void UpdateCurrencyAmount_CanBiggerThanCapacity(CurrencyID id, int delta, const std::string& reason = {});
    static int Credit(CurrencyID id, int delta, const std::string& reason = {});
    // This form also counts in the level's statistics.
    static int Credit(CurrencyID id, int delta, EnumEconEarnType earnType);
    // Stops at 0, so ask CanAfford first.
    static void Charge(CurrencyID id, int delta, const std::string& reason = {});
    static void Charge(CurrencyID id, int delta, EnumEconSpendType spendType);
    // Tells whoever counts spending of an amount that has already left the wallet.
    static void ReportSpend(CurrencyID id, int amount, const std::string& reason = {});
    static void Fill(CurrencyID id, const std::string& reason = {});
    static void Fill(CurrencyID id, EnumEconEarnType earnType);

    static bool CanAfford(CurrencyID id, int cost) { return GetCurrencyAmount(id) >= cost; }
    // Tells a player who is short of coins or gems so.
    static bool CanAffordOrTip(CurrencyID id, int cost, std::function<void()> confirmCB = {});
    // Its button runs `confirmCB`, or else opens the gem shop.
    static void ShowNotEnoughPremiumCurrency(bool openUberShopAfterComplete = false,
                                             bool openCRMOfferAfterComplete = false,
                                             std::function<void()> confirmCB = {});

    // --- Caps, which are -1 for a currency without one ---

    // With buffs.
    static int GetCurrencyCaps(CurrencyID id);
    static int GetBaseCurrencyCaps(CurrencyID id) { return CurrencyCaps.Get(id, -1); }
    static void SetBaseCurrencyCaps(CurrencyID id, int value);
    static bool IsCurrencyCaps(CurrencyID id) { return CurrencyCaps.ContainsKey(id); }
    static bool IsFull(CurrencyID id) { return GetCurrencyAmount(id) >= GetCurrencyCaps(id); }
    // For storage objects as they come and go.
    static void UpdateCurrencyCap(CurrencyID id, int delta, bool decreaseCurrencyIfCapSinksBelowIt = false);
    static void MakeSureCapIsAtLeast(CurrencyID id, int cap);
    static void DEBUG_CheatCapTo(CurrencyID id, int cap);

    // --- Energy ---

    static int LifeDepleted() { return GetCurrencyCaps(CurrencyID::Life) - Life(); }
    static int CostToRefillEnergy();
    // Whole seconds; 0 when the energy is full.
    static int GetEnergyToFullTime();
    static void UpdateEnergyFromAppointment();
    static void UpdateLifeFromAppointment();
    static void ShowRefillEnergyDialog();
    static void ShowNotEnoughEnergyDialog(int energyNeeded);
    static void Event_EnergyRefillPurchaseRequested();
    static void Event_BuyEnergyCancelledAfterNotEnoughEnergyDialog();

    // --- The HUD ---

    static void UpdateShopPips();
    static void UpdateShopBanners();

    // The strongest of `defs` that is not worth more than `amount`; null when none is.
    static Shared<MatchObjectDefinition>
    GetCurrencyObjectEqualToOrLessThan(const std::vector<Shared<MatchObjectDefinition>>& defs, float amount);

    static inline UberDictionary<CurrencyID, int> CurrencyCaps{"CurrencyCaps"};
    static inline UberDictionary<CurrencyID, int> CurrencyAmounts{"CurrencyAmounts"};
    static inline UberDictionary<CurrencyID, int> CurrencyNewGameAmounts{"CurrencyNewGameAmounts"};
    static inline UberDictionary<CurrencyID, std::string> CurrencyIconPrefabs{"CurrencyIconPrefabs"};
    // What each counter shows at present.
    static inline engine::OrderedMap<CurrencyID, int> currentShowCountDict;
    // When the next unit is due.
    static inline std::optional<TimeStamp> s_nextEnergyTime;
    static inline std::optional<TimeStamp> s_nextLifeTime;
};
