// The event shop's timed packs, and the creatures that they draw at random.

#include "camp/elves_book/elves_book_record.h"
#include "data/definitions/discovery_chain.h"
#include "data/definitions/match_object_definition.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "engine/values/random.h"
#include "engine/values/strings.h"
#include "events/event_open_system.h"
#include "events/event_shop/activity_system_event_shop.h"
#include "events/event_shop/event_shop_panel_data.h"
#include "events/points/activity_system_find_treasure.h"
#include "events/points/activity_system_grape_harvest.h"
#include "events/points/activity_system_mushroom.h"
#include "events/timed_packs.h"
#include "events/weekend/activity_system_weekend.h"
#include "platform/time/timer_system.h"
#include "services/save/qz_save_load.h"
#include "settings/text/script_localization.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_parts.h"

namespace {

using engine::DateTimeOffset;

// The purchase callbacks call this after they have saved the bought flag, so whatever the HUD
// reads from the shop while it redraws is already up to date. With no HUD on screen it does
// nothing.
void LayOutHudEntries() {
    if (const auto hud = CommonUISystem::Instance())
        hud->ShowOrHideEventShop();
}

// Both halves are needed: the callers below go on to read CurrentOpenEvent->eventID, so this test
// is what keeps them from following a null pointer when an event has the Playing state but no open
// run.
template <class System>
bool Runs(const System& event) {
    return event.ActivityState_ == ActivityState::Playing && event.openEvent.CurrentOpenEvent;
}

} // namespace

// The gate shared by the offers below: the event is playing, its remote assets have arrived and
// the player has started the kTutorEnterLevel step. Each CanShow method adds its own days and
// conditions on top.
bool ActivitySystem_EventShop::OfferBase() const {
    return IsPlaying() && remoteAssetState == RemoteAssetState::Ready && hud::HasStarted(hud::kTutorEnterLevel);
}

// Days are counted from the start of the run by the server's clock, and both ends belong to the
// window. For InWindow(3, 6) and a run that starts on Monday at 00:00, the window lasts from
// Thursday 00:00 up to and including Sunday 00:00. With no run the answer is false, so a caller
// that got true may use Run() without a null check.
bool ActivitySystem_EventShop::InWindow(double fromDays, double toDays) const {
    const OpenEventDate* run = Run();
    if (!run)
        return false;
    const DateTimeOffset now = TimerSystem::ServerUtcNow();
    return run->time_Start.AddDays(fromDays) <= now && now <= run->time_Start.AddDays(toDays);
}

// --- The special sale ---

bool ActivitySystem_EventShop::CanShowSpecialSale(DateTimeOffset& endDate) const {
    // Set before the first test, so that a refusal leaves MinValue in endDate and not a date from
    // an earlier call. The other CanShow methods in this file do the same.
    endDate = DateTimeOffset::MinValue();
    const OpenEventDate* run = Run();
    // The sale belongs to runs that start in an odd week of the month, while CanShowProgressPass
    // asks for an even one, so one run can offer the sale or the pass but not both. A run that
    // starts in week 3 gets the sale, one in week 2 the pass.
    if (!OfferBase() || !run || EventOpenSystem::GetWeekOfMonth(run->time_Start) % 2 == 0 || !InWindow(0, 5))
        return false;
    if (SpecialSaleFlags().Bought())
        return false;
    endDate = run->time_Start.AddDays(5);
    return true;
}

// Chooses the sale's tier from what the player has paid so far. It does not look at the days or at
// the bought flag, which CanShowSpecialSale covers, so a caller has to ask both.
bool ActivitySystem_EventShop::TryGetShowExtraPaySale(Shared<PremiumCurrencyPackDefinition>& packDef) const {
    packDef = nullptr;
    const float total = CommonUISystem::GetPlayerTotalPurchase();
    const float most = CommonUISystem::GetPlayerMaxPurchase();
    std::string saveID = "lucksales1";
    // The total is tested first and outranks the largest single purchase: a total of 60 made of
    // small payments gives lucksales5. Below that the largest purchase decides, so a total of 30
    // with a largest purchase of 19.99 gives lucksales4, and no purchase at all keeps lucksales1.
    // The f suffixes matter, because 4.99 held in a float need not equal the double 4.99, and a
    // price right on a boundary could land in the wrong tier.
    if (total > 50)
        saveID = "lucksales5";
    else if (most >= 19.99f && most < 50)
        saveID = "lucksales4";
    else if (most >= 4.99f && most < 19.99f)
        saveID = "lucksales3";
    else if (most > 0 && most < 4.99f)
        saveID = "lucksales2";
    const Shared<PremiumCurrencyPackDefinition> entry = PremiumCurrencyPackDefinition::Get(saveID);
    if (!entry)
        return false;
    // The pack is registered under the ids of the entry it came from, with the entry's contents
    // flattened into one reward list. The shared pointer in entry keeps the source alive while
    // this happens.
    packDef =
        PremiumCurrencyPackDefinition::Register(entry->SaveID, entry->SorrelID, GetExtraSpecialSales(*entry), 0, 0);
    return true;
}

// Joins the four places where a definition can hold contents into one list, in a fixed order:
// bundle items, gifts, reward pack items, then gems. Nothing is merged, so an item found in both
// the bundle and the gifts appears twice with its separate amounts.
std::vector<GiftReward>
ActivitySystem_EventShop::GetExtraSpecialSales(const PremiumCurrencyPackDefinition& definition) {
    std::vector<GiftReward> rewards;
    for (const BundleItem& item : definition.BundleItems)
        rewards.push_back({item.BundleItemID, item.Amount});
    for (const GiftReward& gift : definition.Gifts())
        rewards.push_back(gift);
    for (const RewardPackItem& item : definition.RewardPackList)
        rewards.push_back({item.Name, item.Num});
    // Gems are a plain number in the definition and become a "gems" entry here. A count of zero
    // adds no entry, so the list holds no empty gem line.
    if (definition.NumberOfGems > 0)
        rewards.push_back({"gems", definition.NumberOfGems});
    return rewards;
}

// Ties the sale's flags in memory to the key they are saved under. It is built anew for each call
// and holds addresses of members, so it must not outlive the system. The fields that are not named
// keep their defaults: this sale has a bought flag, but no auto-show flag and no index.
PackFlags ActivitySystem_EventShop::SpecialSaleFlags() const {
    return {hasLoadData_ExtraSpecialSale, {.hasBuy = &hasBuy_ExtraSpecialSale}, {.buy = &SaveKey_SpecialSale}};
}

void ActivitySystem_EventShop::LoadExtraSpecialSale() const {
    SpecialSaleFlags().Load();
}

void ActivitySystem_EventShop::SaveExtraSpecialSale_Buy() {
    SpecialSaleFlags().SaveBuy();
}

void ActivitySystem_EventShop::ResetExtraSpecialSale() {
    SpecialSaleFlags().Reset();
}

// --- The lucky pack ---

bool ActivitySystem_EventShop::CanShowPayPack(DateTimeOffset& endTime) const {
    endTime = DateTimeOffset::MinValue();
    // Without its panel and texts the pack is not offered.
    if (!OfferBase() || !IsUnlock() || !Config_EventShop.ExtraPack1 || !InWindow(0, 3))
        return false;
    // A purchase ends the offer for the rest of its window, until ResetExtraPayPack clears the
    // flags.
    if (PayPackFlags().Bought())
        return false;
    // Run() needs no null check here, because InWindow has already refused when there is no run.
    endTime = Run()->time_Start.AddDays(3);
    return true;
}

// The 6 is tied to two other places: the cases of GetExtraPayPack, and kLuckyPackSaveIDs, which is
// read at index - 1. A seventh pack needs a change in all three.
int ActivitySystem_EventShop::ExtraPayPackIndex() const {
    return PayPackFlags().NextNumber(6);
}

// Leaves panelData null whenever it returns false, so a panel from an earlier call cannot be
// opened by mistake.
bool ActivitySystem_EventShop::TryGetShowExtraPayPack(Shared<UIPanelDataBase>& panelData) {
    panelData = nullptr;
    DateTimeOffset end;
    if (!CanShowPayPack(end))
        return false;
    const int index = ExtraPayPackIndex();
    const EventShopExtraPack& pack = *Config_EventShop.ExtraPack1;
    // The pack's number starts at 1 while the list of save ids starts at 0. Pack 2 therefore takes
    // the save id at position 1 and the pay id kLuckyPackPayIdBase + 2.
    panelData = MakeShared<UIPanelData_Pack_EventShop>(
        pack.uiPrefab, Wording::Term(pack.title), Wording::Term(pack.desc), end, GetExtraPayPack(index),
        kLuckyPackSaveIDs.at(index - 1), kLuckyPackPayIdBase + index, "-85%", [index] {
            // The number is captured by value when the panel is made, so the purchase is recorded
            // for the pack that was shown. Asking ExtraPayPackIndex again at this point could give
            // another number. The flag has to be saved before the HUD entries are laid out.
            Instance().SaveExtraPayPack_Buy(index);
            LayOutHudEntries();
        });
    return true;
}

// Draws the contents of a pack the first time its number is asked for and returns the cached ones
// afterwards. Without the cache each opening of the panel would roll new creatures, and what the
// player saw could differ from what is paid out. The reference points into cachedRewardPack and
// holds for as long as that entry does.
const RewardPackContainer& ActivitySystem_EventShop::GetExtraPayPack(int index) {
    if (const RewardPackContainer* cached = cachedRewardPack.Find(index))
        return *cached;
    // The upper bound of Range is not part of the draw, so this gives 0 or 1, an even chance for
    // either name.
    const auto oneOf = [](const char* first, const char* second) {
        return engine::Random::Range(0, 2) == 0 ? first : second;
    };
    std::vector<RewardPack> rewards;
    switch (index) {
    case 1:
        rewards = {{GetRandomElfInEvent(1), 1},
                   {"gems", 250},
                   {"EventCoin", 100},
                   {GetRandomNestInEvent(), 1},
                   {oneOf("Mystic_Topiary_2", "Berrybush_1"), 1}};
        break;
    case 2:
        rewards = {{GetRandomElfInEvent(1), 1},
                   {"gems", 300},
                   {"EventCoin", 150},
                   {GetRandomNestInEvent(), 2},
                   {oneOf("Mystic_Topiary_3", "Berrybush_2"), 1}};
        break;
    case 3:
        // The nest is drawn once and its amount is 3, so the player gets three of the same nest,
        // not three separate draws.
        rewards = {{GetRandomNestInEvent(), 3}, {"gems", 600}, {"EventCoin", 200}, {"Mystery_Egg_1_Nest", 2}};
        break;
    case 4:
        // From here on the packs pair an event creature with a home creature of the same level.
        // When no event supplies a candidate, GetRandomElfInEvent falls back to the home draw, so
        // both entries can then be garden creatures, even the same one.
        rewards = {{GetRandomElfInEvent(3), 1}, {"gems", 2000}, {"EventCoin", 350}, {GetRandomElfInHome(3), 1}};
        break;
    case 5:
        rewards = {{GetRandomElfInEvent(4), 1}, {"gems", 3200}, {"EventCoin", 500}, {GetRandomElfInHome(4), 1}};
        break;
    case 6:
        rewards = {{GetRandomElfInEvent(4), 2}, {"gems", 7500}, {"EventCoin", 600}, {GetRandomElfInHome(4), 2}};
        break;
    // A number outside 1 to 6 ends up as an empty pack, and that empty pack is cached too.
    default: break;
    }
    // The pack is looked up again after it is stored, because the reference returned must point at
    // the cached copy and not at a local. The lookup cannot miss, as the line above has just set
    // this number.
    cachedRewardPack.Set(index, PackOf(std::move(rewards)));
    return *cachedRewardPack.Find(index);
}

// The keys given here are for the auto-show flag and the last bought number. The bought flag is
// passed without a key of its own, unlike in the special sale.
PackFlags ActivitySystem_EventShop::PayPackFlags() const {
    return {hasLoadData_ExtraPayPack,
            {.hasAutoShow = &hasAutoShow_ExtraPayPack,
             .hasBuy = &hasBuy_ExtraPayPack,
             .lastBuyIndex = &LastBuyIndex_ExtraPayPack},
            {.autoShow = &SaveKey_PayPackAutoShow, .lastBuyIndex = &SaveKey_PayPackIndex}};
}

void ActivitySystem_EventShop::LoadExtraPayPack() const {
    PayPackFlags().Load();
}

bool ActivitySystem_EventShop::CanAutoShow_ExtraPayPack() const {
    return PayPackFlags().CanAutoShow();
}

void ActivitySystem_EventShop::SaveExtraPayPack_AutoShow() {
    PayPackFlags().SaveAutoShow();
}

// The number is handed on with the purchase, since ExtraPayPackIndex works out the next pack from
// the same flags.
void ActivitySystem_EventShop::SaveExtraPayPack_Buy(int index) {
    PayPackFlags().SaveBuy(index);
}

void ActivitySystem_EventShop::ResetExtraPayPack() {
    PayPackFlags().Reset();
}

// --- The three-plus-one pack ---

bool ActivitySystem_EventShop::CanShowThreeAddOnePack(DateTimeOffset& endTime) const {
    endTime = DateTimeOffset::MinValue();
    // The window opens at the moment the lucky pack's window closes, day 3 of the run. ExtraPack1
    // is required although this pack has its own panel, because the title and the description are
    // taken from it.
    if (!OfferBase() || !IsUnlock() || Config_EventShop.UIPanel_ThreeAddOnePack.empty() ||
        !Config_EventShop.ExtraPack1 || !InWindow(3, 6))
        return false;
    if (ThreeAddOnePackFlags().Bought())
        return false;
    endTime = Run()->time_Start.AddDays(6);
    return true;
}

bool ActivitySystem_EventShop::TryGetShowThreeAddOnePack(Shared<UIPanelDataBase>& panelData) {
    panelData = nullptr;
    DateTimeOffset end;
    if (!CanShowThreeAddOnePack(end))
        return false;
    // Drawn once, and kept for the life of the game.
    if (LastThreeAddOnePackContainer1.Count() == 0) {
        // The count of the first container stands for all three, so they must be filled together.
        // While a weekend event supplies a nest, the three calls return that same nest; otherwise
        // each call draws its own garden nest. A weekend event that starts later does not change
        // what was drawn.
        LastThreeAddOnePackContainer1 = three_add_one::Container(GetRandomNestInSideJob(), "EventCoin", {3, 300, 200});
        LastThreeAddOnePackContainer2 = three_add_one::Container(GetRandomNestInSideJob(), "EventCoin", {3, 500, 350});
        LastThreeAddOnePackContainer3 = three_add_one::Container(GetRandomNestInSideJob(), "EventCoin", {5, 1000, 750});
    }
    const EventShopExtraPack& pack = *Config_EventShop.ExtraPack1;
    panelData = three_add_one::PanelData(Config_EventShop.UIPanel_ThreeAddOnePack, Wording::Term(pack.title),
                                         Wording::Term(pack.desc), end, LastThreeAddOnePackContainer1,
                                         LastThreeAddOnePackContainer2, LastThreeAddOnePackContainer3, [] {
                                             // As with the lucky pack, the purchase is saved first
                                             // and the HUD is asked to lay itself out after that.
                                             Instance().SaveThreeAddOnePack_Buy();
                                             LayOutHudEntries();
                                         });
    return true;
}

// The save keys are given by position, not by name, so their order has to follow the fields of the
// struct: the auto-show key, then the key for the purchase. A swap would keep one flag under the
// other's key.
PackFlags ActivitySystem_EventShop::ThreeAddOnePackFlags() const {
    return {hasLoadData_ThreeAddOnePack,
            {.hasAutoShow = &hasAutoShow_ThreeAddOnePack, .hasBuy = &hasBuy_ThreeAddOnePack},
            {&SaveKey_ThreeAddOneAutoShow, &SaveKey_ThreeAddOne}};
}

void ActivitySystem_EventShop::LoadThreeAddOnePack() const {
    ThreeAddOnePackFlags().Load();
}

bool ActivitySystem_EventShop::CanAutoShow_ThreeAddOnePack() const {
    return ThreeAddOnePackFlags().CanAutoShow();
}

void ActivitySystem_EventShop::SaveThreeAddOnePack_AutoShow() {
    ThreeAddOnePackFlags().SaveAutoShow();
}

void ActivitySystem_EventShop::SaveThreeAddOnePack_Buy() {
    ThreeAddOnePackFlags().SaveBuy();
}

void ActivitySystem_EventShop::ResetThreeAddOnePack() {
    ThreeAddOnePackFlags().Reset();
}

// --- The cycle pack ---

void ActivitySystem_EventShop::InitCyclePack(const std::string& config) {
    // Each early return leaves a state that says why the pack is off: Closed when the event is not
    // playing or the config itself is closed, Error when the config or the saved progress fails to
    // load. The methods below test CyclePackState before they use the config or the data.
    if (!IsPlaying()) {
        CyclePackState = ActivityState::Closed;
        return;
    }
    Config_CyclePack = ActivityConfig_JigsawCyclePack(config);
    if (Config_CyclePack.LoadState == ActivityModuleState::Closed) {
        CyclePackState = ActivityState::Closed;
        return;
    }
    if (Config_CyclePack.LoadState != ActivityModuleState::Success) {
        CyclePackState = ActivityState::Error;
        return;
    }
    // Emptied before loading, so that progress held from an earlier call cannot mix with what is
    // read from the save.
    Data_CyclePack = {};
    Data_CyclePack.LoadFromLocal();
    if (Data_CyclePack.LoadState != ActivityState::Playing) {
        CyclePackState = ActivityState::Error;
        return;
    }
    // The state has to be Playing before the next call, since ResetActivity returns at once in any
    // other state and progress from an earlier run would not be checked.
    CyclePackState = ActivityState::Playing;
    ResetActivity();
}

void ActivitySystem_EventShop::ResetActivity() {
    const OpenEventDate* run = Run();
    if (CyclePackState != ActivityState::Playing || !run)
        return;
    // The number of packs comes from the config just loaded, and the run's end and the server's
    // time let the saved progress be compared with the current run.
    cycle_pack::ResetForRun(Data_CyclePack, static_cast<int>(Config_CyclePack.GiftPacks.size()), run->time_End,
                            TimerSystem::ServerUtcNow());
}

bool ActivitySystem_EventShop::CanShowCyclePack(DateTimeOffset& endTime) const {
    endTime = DateTimeOffset::MinValue();
    // No bought flag is tested here, unlike for the other packs: a purchase moves the cycle
    // forward and does not end the offer. The test for a run comes last but is needed, as the
    // lines below read its dates.
    if (!OfferBase() || !IsUnlock() || CyclePackState != ActivityState::Playing || !Run())
        return false;
    if (!cycle_pack::InWindow(Run()->time_Start, Run()->time_End, TimerSystem::ServerUtcNow()))
        return false;
    endTime = Run()->time_End;
    return true;
}

// The state is tested first, so the config and the progress are not consulted unless both loaded.
// The window is not tested here; that is CanShowCyclePack's part.
bool ActivitySystem_EventShop::CanBuy(int index) const {
    return CyclePackState == ActivityState::Playing &&
           cycle_pack::CanBuy(Data_CyclePack, static_cast<int>(Config_CyclePack.GiftPacks.size()), index);
}

// The index serves to check that this pack may be taken now; Advance then moves the saved progress
// on without it. The rewards are not handed out here, so the caller grants them when it gets true.
bool ActivitySystem_EventShop::ClaimReward(int index) {
    if (!CanBuy(index))
        return false;
    cycle_pack::Advance(Data_CyclePack, static_cast<int>(Config_CyclePack.GiftPacks.size()));
    return true;
}

bool ActivitySystem_EventShop::TryGetShowExtraCyclePack(Shared<UIPanelDataBase>& panelData) {
    panelData = nullptr;
    DateTimeOffset end;
    if (!CanShowCyclePack(end))
        return false;
    // This panel is given neither the end time nor a purchase callback, unlike the other two. The
    // end is fetched just because CanShowCyclePack needs somewhere to write it.
    panelData = MakeShared<UIPanelData_CyclePack_EventShop>(Config_EventShop.UIPanel_CyclePack, UIShowLayer::Popup);
    return true;
}

// Holds the auto-show flag alone, as progress through the cycle is kept in Data_CyclePack.
PackFlags ActivitySystem_EventShop::CyclePackFlags() const {
    return {hasLoadData_ExtraCyclePack, {.hasAutoShow = &hasAutoShow_ExtraCyclePack}, {&SaveKey_CyclePackAutoShow}};
}

void ActivitySystem_EventShop::LoadExtraCyclePack() const {
    CyclePackFlags().Load();
}

bool ActivitySystem_EventShop::CanAutoShow_ExtraCyclePack() const {
    return CyclePackFlags().CanAutoShow();
}

void ActivitySystem_EventShop::SaveExtraCyclePack_AutoShow() {
    CyclePackFlags().SaveAutoShow();
}

void ActivitySystem_EventShop::ResetExtraCyclePack() {
    CyclePackFlags().Reset();
}

// --- Random picks ---

namespace {

// The number after the last "_" of an event id.
std::optional<int> TrailingNumber(const std::string& eventID) {
    // An id that ends in "_12" gives 12, and an id with no "_" gives no number, which the callers
    // take as no candidate.
    const std::size_t cut = eventID.rfind('_');
    return cut == std::string::npos ? std::nullopt : engine::TryParseInt(std::string_view(eventID).substr(cut + 1));
}

// Nests have no level, so level is ignored for them: "EventElf_005" at level 3 becomes
// "EventElf_005_Lv3", or "EventElf_005_Nest" as a nest.
std::string Creature(const std::string& stem, int level, bool isNest) {
    return isNest ? stem + "_Nest" : fmt::format("{}_Lv{}", stem, level);
}

// The list must not be empty, or the index would point past its end. The caller tests for that and
// turns to the home draw instead.
std::string Pick(const std::vector<std::string>& candidates) {
    return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

} // namespace

// Gathers at most one name from each of the four events that may be running, then draws among them
// with equal chances. With just the grape harvest and the mushroom event on, level 3 gives
// EventElf_005_Lv3 or EventElf_006_Lv3, half the time each. If nothing is left, a garden creature
// takes the place.
std::string ActivitySystem_EventShop::GetRandomElfOrNestInEvent(int level, bool isNest) {
    std::vector<std::string> candidates;
    // A name without a match object definition is dropped here, so a breed that lacks the wanted
    // level cannot be drawn.
    const auto offer = [&](const std::string& name) {
        if (MatchObjectDefinition::ContainsKey(name))
            candidates.push_back(name);
    };
    if (const auto& weekend = ActivitySystem_Weekend::Instance(); Runs(weekend)) {
        // The number is padded to three digits: an id that ends in "_7" leads to the stem
        // SidejobElf_007.
        if (const auto n = TrailingNumber(weekend.openEvent.CurrentOpenEvent->eventID))
            offer(Creature(fmt::format("SidejobElf_{:03}", *n), level, isNest));
    }
    if (const auto& treasure = ActivitySystem_FindTreasure::Instance(); Runs(treasure)) {
        static const engine::OrderedMap<std::string, std::string> elves{{"Merge5_Sakura", "EventElf_003"},
                                                                        {"Merge5_Shamrock", "EventElf_001"},
                                                                        {"Merge5_Lakestar", "EventElf_004"},
                                                                        {"Merge5_Snowflakes", "EventElf_002"}};
        // An event id that is not in the table adds no candidate, so a new treasure event needs a
        // row above.
        if (const std::string* stem = elves.Find(treasure.openEvent.CurrentOpenEvent->eventID))
            offer(Creature(*stem, level, isNest));
    }
    if (Runs(ActivitySystem_GrapeHarvest::Instance()))
        offer(Creature("EventElf_005", level, isNest));
    if (Runs(ActivitySystem_Mushroom::Instance()))
        offer(Creature("EventElf_006", level, isNest));
    return candidates.empty() ? GetRandomElfOrNestInHome(level, isNest) : Pick(candidates);
}

std::string ActivitySystem_EventShop::GetRandomElfInEvent(int level) {
    return GetRandomElfOrNestInEvent(level, false);
}

std::string ActivitySystem_EventShop::GetRandomNestInEvent() {
    // The level is a filler, since both the event names and the home names ignore it for nests.
    return GetRandomElfOrNestInEvent(1, true);
}

std::string ActivitySystem_EventShop::GetRandomElfOrNestInHome(int level, bool isNest) {
    const auto name = [&](int breed) {
        const std::string stem = fmt::format("GardenElf_{:03}", breed);
        if (isNest)
            return stem + "_Nest";
        // Level 0 stands for the egg: breed 7 gives GardenElf_007_Egg at level 0 and
        // GardenElf_007_Lv2 at level 2.
        return level != 0 ? fmt::format("{}_Lv{}", stem, level) : stem + "_Egg";
    };
    // Draws a breed from 3 to 18, as 19 is excluded. If that breed has no object for the wanted
    // form, breed 3 is used without a check of its own, so breed 3 must exist in each form that
    // callers ask for.
    const std::string drawn = name(engine::Random::Range(3, 19));
    return MatchObjectDefinition::ContainsKey(drawn) ? drawn : name(3);
}

std::string ActivitySystem_EventShop::GetRandomElfInHome(int level) {
    return GetRandomElfOrNestInHome(level, false);
}

// While a weekend event runs and its nest is defined, the result is fixed to that nest. The random
// draw happens just in the fallback to the garden nests.
std::string ActivitySystem_EventShop::GetRandomNestInSideJob() {
    if (const auto& weekend = ActivitySystem_Weekend::Instance(); Runs(weekend)) {
        if (const auto n = TrailingNumber(weekend.openEvent.CurrentOpenEvent->eventID)) {
            const std::string nest = fmt::format("SidejobElf_{:03}_Nest", *n);
            if (MatchObjectDefinition::ContainsKey(nest))
                return nest;
        }
    }
    return GetRandomElfOrNestInHome(1, true);
}

std::string ActivitySystem_EventShop::GetRandomElfOrEggInWarehouse(int level) {
    const Shared<SaveData_ElvesBook> book = QzSaveLoad::LoadDragonBook();
    std::vector<Shared<DiscoveryChain>> chains;
    if (book) {
        for (const std::string& breed : book->discoveredBreeds) {
            // Breeds in the book that have no chain, or a null one, are left out, so the draw
            // below can use its pick without a check.
            if (const Shared<DiscoveryChain>* chain = DiscoveryChain::DiscoveryChains.Find(breed); chain && *chain)
                chains.push_back(*chain);
        }
    }
    // One chain is drawn, and if it has no member of the wanted level no other chain is tried; the
    // home draw answers instead. Slots may be empty, which is why each member is tested before its
    // level is read.
    if (!chains.empty()) {
        const Shared<DiscoveryChain>& chain =
            chains[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(chains.size())))];
        for (int slot = 0; slot < DiscoveryChain::k_MAX_CHAIN_PLANNED_FOR; ++slot) {
            if (const auto& member = chain->Chain[static_cast<std::size_t>(slot)]; member && member->ItemLevel == level)
                return member->PrefabName;
        }
    }
    return GetRandomElfOrNestInHome(level, false);
}

std::string ActivitySystem_EventShop::GetRandomElfInWarehouse(int level) {
    return GetRandomElfOrEggInWarehouse(level);
}

std::string ActivitySystem_EventShop::GetRandomEggInWarehouse() {
    // Level 0 means the egg both in the chains' ItemLevel and in the fallback to the garden names.
    return GetRandomElfOrEggInWarehouse(0);
}
