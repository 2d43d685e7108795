/*
 * Keeps the wallet's amounts and caps in static dictionaries and tells the HUD, analytics and
 * listeners of changes. Init must run first, because it creates the entries and writes to an id
 * without one are ignored. Credits and charges go through UpdateCurrencyAmount, which applies the
 * cap, stores the amount and then announces it, while SetCurrencyAmount and RestoreCurrencyAmount
 * only store and refresh the HUD. Stored caps are base values; GetCurrencyCaps adds the buff on
 * reading. Energy also grows with time, through s_nextEnergyTime.
 */
#include "economy/currencies.h"

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "engine/values/numbers.h"
#include "game/facts/wallet_facts.h"
#include "garden/buffs/buff_improve_manager.h"
#include "services/analytics/level_utils.h"
#include "services/analytics/qz_analytics_helper.h"
#include "services/module/context.h"
#include "services/save/player_data_record.h"
#include "services/save/qz_save_load.h"
#include "settings/device/u_push_notification.h"

namespace {

constexpr int kNewGameCoins = 95;
constexpr int kNewGameStone = 30;
constexpr int kNewGameGems = 100;
// The sum with the base cap still passes through SetCurrencyAmount, which stops energy above its
// cap at 15. With a base cap of 10, for example, 18 would become 15.
constexpr int kNewGameEnergyAboveCap = 8;

// Those that have a counter on the HUD.
constexpr std::array kShown{CurrencyID::Emblems, CurrencyID::Stone, CurrencyID::Premium, CurrencyID::Energy};

// The sum, kept between 0 and the largest int.
int Changed(int amount, int delta) {
    // Added in 64 bits, so the sum cannot overflow before it is clamped. 5 and -8 give 0, and the
    // largest int plus 1 stays the largest int.
    return static_cast<int>(std::clamp<int64_t>(int64_t{amount} + delta, 0, std::numeric_limits<int>::max()));
}

void RefreshHud() {
    Currencies::UpdateShopPips();
    Currencies::UpdateShopBanners();
}

// The amount is stored by now, so nothing that fails here may undo or hide the change. `gained` is what the change
// added, which may be less than a positive `delta` that met the cap.
void Announce(CurrencyID id, int delta, int gained, const std::string& reason) {
    engine::RunContained("announcing a change of the wallet", [&] {
        RefreshHud();
        if (id == CurrencyID::Energy)
            UPushNotification::Instance()->SendPushEnergyFull();
        if (delta < 0)
            QzAnalyticsHelper::spendVirtualCurrency(EnumName(id), reason, -delta, Currencies::GetCurrencyAmount(id));
    });
    // Listeners hear of what really arrived. A charge has a negative `gained` and raises nothing
    // here; its own event comes from ReportSpend.
    if (gained > 0)
        facts::OnEarned.Raise({id, gained, reason});
}

// Counts credits and not units: 50 coins credited at once add one. Currencies other than these
// four are not counted.
void CountCreditInLevel(CurrencyID id) {
    LevelStats& stats = LevelUtils::Stats();
    if (id == CurrencyID::Emblems)
        ++stats.coinsEarned;
    else if (id == CurrencyID::Stone)
        ++stats.stonesEarned;
    else if (id == CurrencyID::Premium)
        ++stats.gemsEarned;
    else if (id == CurrencyID::Life)
        ++stats.lifeEarned;
}

int SecondsPerEnergy() {
    const float recovery = BuffImproveManager::Instance().GetBuffValue(BuffImproveID::Dragon_Energe_Recovery);
    return engine::TruncateToInt((1 - recovery) * static_cast<float>(Globals::k_energyEveryNSeconds));
}

} // namespace

void Currencies::Init() {
    const auto& baseCaps = Globals::CurrencyBaseStorageAmounts;
    CurrencyNewGameAmounts = {
        {CurrencyID::Emblems, kNewGameCoins},
        {CurrencyID::Stone, kNewGameStone},
        {CurrencyID::Premium, Context::GetInstance()->GetData("qvsettingsctx", "sttg/initialgemamount", kNewGameGems)},
        {CurrencyID::Energy, baseCaps[CurrencyID::Energy] + kNewGameEnergyAboveCap},
        {CurrencyID::Life, baseCaps[CurrencyID::Life]},
        {CurrencyID::Booster_Shovel, Globals::k_Booster_Initial_Value_Shovel},
        {CurrencyID::Booster_Bomb, Globals::k_Booster_Initial_Value_Bomb},
        {CurrencyID::Booster_Swapper, Globals::k_Booster_Initial_Value_Swapper},
    };
    CurrencyIconPrefabs = {
        {CurrencyID::Emblems, "Magic_Coin_Currency_Root"}, {CurrencyID::Stone, "Stone_Currency_Root"},
        {CurrencyID::Premium, "Premium_Currency_Root"},    {CurrencyID::Energy, "Energy_Currency_Root"},
        {CurrencyID::Life, "Icon_Currency_Life"},
    };
    // The keys of CurrencyNewGameAmounts decide which currencies the wallet holds. One left out of
    // that table gets neither cap nor amount, and later changes to it are ignored.
    for (const CurrencyID id : CurrencyNewGameAmounts.Keys()) {
        CurrencyCaps.Set(id, baseCaps[id]);
        CurrencyAmounts.Set(id, 0);
    }
    for (const CurrencyID id : kShown)
        currentShowCountDict.Set(id, 0);
}

void Currencies::SetNewGameData() {
    // A new player's caps too, who has no storage yet: a game reloaded on a save without a player keeps none of the
    // last player's.
    for (const CurrencyID id : CurrencyNewGameAmounts.Keys())
        SetBaseCurrencyCaps(id, Globals::CurrencyBaseStorageAmounts[id]);
    // Comes after the caps, since SetCurrencyAmount compares with them. Overflow is allowed so
    // that a starting amount above the cap is not cut to it.
    for (const auto& [id, amount] : CurrencyNewGameAmounts)
        SetCurrencyAmount(id, amount, true);
    for (const CurrencyID id : kShown)
        currentShowCountDict.Set(id, CurrencyNewGameAmounts[id]);
    s_nextEnergyTime = TimeStamp(Globals::k_energyEveryNSeconds);
    s_nextLifeTime = TimeStamp(Globals::k_lifeEveryNSeconds);
    // Saved last, once amounts, caps and times are all set.
    QzSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject(), true);
}

// --- Amounts ---

void Currencies::SetCurrencyAmount(CurrencyID id, int newAmount, bool allowOverflowOfCap, std::string_view /*reason*/) {
    // The cap here includes the buff. With a cap of 10, energy set to 12 stays 12 and set to 20
    // becomes 15, whatever allowOverflowOfCap says. Gems pass unchanged, because
    // RestoreCurrencyAmount raises their cap to fit.
    if (const int cap = GetCurrencyCaps(id); newAmount > cap) {
        if (id == CurrencyID::Energy)
            newAmount = std::min(newAmount, k_MAX_OVERFILLED_ENERGY);
        else if (id != CurrencyID::Premium && !allowOverflowOfCap)
            newAmount = cap;
    }
    RestoreCurrencyAmount(id, newAmount);
}

void Currencies::RestoreCurrencyAmount(CurrencyID id, int amount) {
    if (!CurrencyAmounts.ContainsKey(id))
        return;
    if (id == CurrencyID::Premium)
        MakeSureCapIsAtLeast(id, amount);
    // A negative amount is stored as 0, which keeps the rule that no amount is below zero.
    CurrencyAmounts.Set(id, std::max(amount, 0));
    RefreshHud();
}

// --- Earning and spending ---

int Currencies::UpdateCurrencyAmount(CurrencyID id, int delta, const std::string& reason) {
    // A full currency takes nothing: the whole credit is returned as not fitting, and nothing is
    // stored or announced. An id that the wallet does not hold has amount 0 and cap -1, so it
    // counts as full and a credit to it comes back whole too.
    if (id != CurrencyID::Premium && delta > 0 && IsFull(id))
        return delta;
    if (!CurrencyAmounts.ContainsKey(id))
        return 0;

    int amount = Changed(GetCurrencyAmount(id), delta);
    int overflow = 0;
    // With 90 held and a cap of 100, a credit of 25 stores 100 and returns 15. Energy is cut
    // likewise but returns 0, so its excess is lost, and gems raise their cap instead. Only
    // credits are cut: 130 held over a cap of 100 becomes 120 after a charge of 10.
    if (const int cap = GetCurrencyCaps(id); delta > 0 && amount > cap) {
        if (id == CurrencyID::Premium) {
            CurrencyCaps.Set(id, amount);
        } else {
            overflow = id == CurrencyID::Energy ? 0 : amount - cap;
            amount = cap;
        }
    }
    // Read before the new amount is stored, since the difference is what the listeners are told.
    const int before = GetCurrencyAmount(id);
    CurrencyAmounts.Set(id, amount);
    Announce(id, delta, amount - before, reason);
    return overflow;
}

void Currencies::UpdateCurrencyAmount_CanBiggerThanCapacity(CurrencyID id, int delta, const std::string& reason) {
    if (!CurrencyAmounts.ContainsKey(id))
        return;
    // No cap is looked at, so the amount may end above it and nothing is returned as overflow.
    // From then on UpdateCurrencyAmount treats the currency as full until enough is spent.
    const int before = GetCurrencyAmount(id);
    CurrencyAmounts.Set(id, Changed(before, delta));
    Announce(id, delta, GetCurrencyAmount(id) - before, reason);
}

int Currencies::Credit(CurrencyID id, int delta, const std::string& reason) {
    return UpdateCurrencyAmount(id, delta, reason);
}

int Currencies::Credit(CurrencyID id, int delta, EnumEconEarnType earnType) {
    const int overflow = Credit(id, delta, QzAnalyticsHelper::ConvertEarnType(earnType));
    // Counted even if none of the credit fitted.
    CountCreditInLevel(id);
    return overflow;
}

void Currencies::Charge(CurrencyID id, int delta, const std::string& reason) {
    // Keeps a negative charge from turning into a credit.
    if (delta <= 0)
        return;
    // The amount stops at 0, but the reports carry the full charge: 8 charged to a wallet of 5
    // leaves 0 and reports 8. Hence CanAfford has to be asked beforehand.
    UpdateCurrencyAmount(id, -delta, reason);
    ReportSpend(id, delta, reason);
}

void Currencies::ReportSpend(CurrencyID id, int delta, const std::string& reason) {
    if (delta > 0)
        facts::OnSpent.Raise({id, delta, reason});
}

void Currencies::Charge(CurrencyID id, int delta, EnumEconSpendType spendType) {
    Charge(id, delta, QzAnalyticsHelper::ConvertSpendType(spendType));
}

void Currencies::Fill(CurrencyID id, const std::string& reason) {
    // An amount above the cap is left alone. A currency without a cap counts as full, as no amount
    // is below -1, so it is never credited here.
    if (!IsFull(id))
        Credit(id, GetCurrencyCaps(id) - GetCurrencyAmount(id), reason);
}

void Currencies::Fill(CurrencyID id, EnumEconEarnType earnType) {
    if (!IsFull(id))
        Credit(id, GetCurrencyCaps(id) - GetCurrencyAmount(id), earnType);
}

// --- Caps ---

int Currencies::GetCurrencyCaps(CurrencyID id) {
    const int stored = GetBaseCurrencyCaps(id);
    // The -1 of a missing cap is returned before the buff could scale it. Only coins and stone
    // have their storage widened: a stored 200 with a buff of 0.15 gives 230.
    if (stored < 0 || (id != CurrencyID::Emblems && id != CurrencyID::Stone))
        return stored;
    const float bonus = BuffImproveManager::Instance().GetBuffValue(BuffImproveID::Dragon_Storage_Capacity);
    return engine::RoundToInt(static_cast<float>(stored) * (1 + bonus));
}

void Currencies::SetBaseCurrencyCaps(CurrencyID id, int value) {
    // Only changes a cap that exists, so no currency can gain one after Init by this way.
    if (IsCurrencyCaps(id))
        CurrencyCaps.Set(id, value);
}

void Currencies::UpdateCurrencyCap(CurrencyID id, int delta, bool decreaseCurrencyIfCapSinksBelowIt) {
    // The cap never sinks below the base amount: from 150 with a base of 100, a delta of -80 gives
    // 100 and not 70.
    const int newCap = std::max(Changed(CurrencyCaps[id], delta), Globals::CurrencyBaseStorageAmounts[id]);
    // Gems are never cut, and a raised cap leaves the amount as it is.
    if (id != CurrencyID::Premium && delta < 0 && decreaseCurrencyIfCapSinksBelowIt && newCap < GetCurrencyAmount(id))
        SetCurrencyAmount(id, newCap, false);
    SetBaseCurrencyCaps(id, newCap);
}

void Currencies::MakeSureCapIsAtLeast(CurrencyID id, int cap) {
    // Only raises; a lower value leaves the stored cap unchanged.
    SetBaseCurrencyCaps(id, std::max(CurrencyCaps[id], cap));
}

void Currencies::DEBUG_CheatCapTo(CurrencyID id, int cap) {
    // Unlike UpdateCurrencyCap, this may go below the base amount. The cap is set first, then a
    // larger amount is cut to it, except for gems.
    SetBaseCurrencyCaps(id, cap);
    if (id != CurrencyID::Premium && GetCurrencyAmount(id) > cap)
        SetCurrencyAmount(id, cap, false);
}

// --- Energy ---

int Currencies::CostToRefillEnergy() {
    // Energy may stand above its cap, so the missing part is held at 0 or more and the price
    // cannot turn negative.
    return std::max(0, GetCurrencyCaps(CurrencyID::Energy) - Energy()) * Globals::k_energyCostInPremium;
}

int Currencies::GetEnergyToFullTime() {
    const int missing = GetBaseCurrencyCaps(CurrencyID::Energy) - Energy();
    if (missing <= 0)
        return 0;
    const int cycle = SecondsPerEnergy();
    // The unit under way counts with what is left of it, the others with a full cycle. With 3
    // missing, a cycle of 100 seconds and 40 left, that is 40 + 2 * 100 = 240. If no time is
    // running, the first one counts as a full cycle too.
    const int untilNext = s_nextEnergyTime && s_nextEnergyTime->Going() ? s_nextEnergyTime->SecondsLeft() : cycle;
    return untilNext + (missing - 1) * cycle;
}

void Currencies::UpdateEnergyFromAppointment() {
    // The first call only starts the clock. Later ones credit the elapsed cycles together, and
    // Credit drops what exceeds the cap: 3 due with 1 missing adds 1.
    if (!s_nextEnergyTime)
        s_nextEnergyTime = TimeStamp(SecondsPerEnergy());
    else if (const int due = s_nextEnergyTime->Appointment_GetElapsedCycles(SecondsPerEnergy(), true); due > 0)
        Credit(CurrencyID::Energy, due, EnumEconEarnType::TIME_PASS);
}

void Currencies::UpdateLifeFromAppointment() {
    Log::Warning("'Life' currency is deprecated!");
}

// Looks through the whole list, so its order matters only among equals, where the first stays. For
// an amount of 12 and strengths 1, 20 and 5 the result is the one of 5. The entries are read
// unchecked and must not be null.
Shared<MatchObjectDefinition>
Currencies::GetCurrencyObjectEqualToOrLessThan(const std::vector<Shared<MatchObjectDefinition>>& defs, float amount) {
    Shared<MatchObjectDefinition> best;
    for (const Shared<MatchObjectDefinition>& definition : defs) {
        if (definition->Strength <= amount && (!best || definition->Strength > best->Strength))
            best = definition;
    }
    return best;
}
