// The jigsaw event's five timed packs.

#include "economy/shops/ui_panel_data_pack.h"
#include "engine/values/random.h"
#include "events/event_shop/activity_system_event_shop.h"
#include "events/event_shop/event_shop_panel_data.h"
#include "events/jigsaw/activity_system_jigsaw.h"
#include "events/jigsaw/jigsaw_panel_data.h"
#include "events/timed_packs.h"
#include "platform/time/timer_system.h"
#include "settings/text/script_localization.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_parts.h"

namespace {

using engine::DateTimeOffset;
using Keys = JigsawPackKeys;
using Shop = ActivitySystem_EventShop;

// The packs' buy callbacks call this after saving the purchase. Without a HUD there is nothing to
// lay out, and the saved flag is not affected.
void LayOutHudEntries() {
    if (const auto hud = CommonUISystem::Instance())
        hud->ShowOrHideJigsaw();
}

} // namespace

// The gate shared by all five packs: the event is playing, its remote assets are ready, the player
// is far enough in the tutorial, the event is unlocked and there is a current run. Because Run()
// is part of the test, a CanShow method that has passed it may dereference Run() without a check
// of its own.
bool ActivitySystem_Jigsaw::OfferBase() const {
    return IsPlaying() && remoteAssetState == RemoteAssetState::Ready && hud::HasStarted(hud::kTutorEnterLevel) &&
           IsUnlock() && Run();
}

// Measures the window in days from the start of the run, by server time, with both ends included.
// For a run that starts on a Monday at 10:00, InWindow(2, 4) holds from Wednesday 10:00 to Friday
// 10:00. Without a run no window is open.
bool ActivitySystem_Jigsaw::InWindow(double fromDays, double toDays) const {
    const OpenEventDate* run = Run();
    if (!run)
        return false;
    const DateTimeOffset now = TimerSystem::ServerUtcNow();
    return run->time_Start.AddDays(fromDays) <= now && now <= run->time_Start.AddDays(toDays);
}

// The name's text key is copied into the lambda, so the lambda needs neither this object nor its
// config when it runs. The translations are looked up inside it. If the event is not playing the
// key is empty, and "{0}" is replaced by nothing instead of being looked up.
Wording ActivitySystem_Jigsaw::ExtraPayPack_Title() const {
    return Wording::Made([name = IsPlaying() ? Config_Jigsaw.Title : std::string()] {
        return engine::Replace(ScriptLocalization::Get("Event/Jigsaw/PackageTitle"), "{0}",
                               name.empty() ? std::string() : ScriptLocalization::Get(name));
    });
}

Wording ActivitySystem_Jigsaw::ExtraPayPack_Desc() const {
    return Wording::Term("Event/Jigsaw/PackageDescribe");
}

// --- The pay pack ---

bool ActivitySystem_Jigsaw::CanShowPayPack(DateTimeOffset& endTime) const {
    // Set before any test, so a refusal leaves a defined value and not a stale date from the
    // caller.
    endTime = DateTimeOffset::MinValue();
    if (!OfferBase() || !InWindow(0, 2))
        return false;
    if (PayPackFlags().Bought())
        return false;
    // The same two days as the window above; change both together, or the countdown will not match
    // the offer.
    endTime = Run()->time_Start.AddDays(2);
    return true;
}

RewardPackContainer ActivitySystem_Jigsaw::GetExtraPayPack() const {
    return PackOf(
        {{"GardenElf_004_Lv1", 1}, {"GardenElf_004_Nest", 1}, {"Gems", 100}, {"Jigsaw", 1}, {"Mystic_Topiary_2", 1}});
}

// A refusal leaves panelData null. The callback captures this object and saves the purchase before
// the HUD is laid out, so that the HUD is drawn from the new state.
bool ActivitySystem_Jigsaw::TryGetShowExtraPayPack(Shared<UIPanelDataBase>& panelData) {
    panelData = nullptr;
    DateTimeOffset end;
    if (!CanShowPayPack(end))
        return false;
    panelData = MakeShared<UIPanelData_Pack>(Config_Jigsaw.UIPanel_Pack, ExtraPayPack_Title(), ExtraPayPack_Desc(), end,
                                             GetExtraPayPack(), "Jigsaw_Pack", ExtraPayPack_PayID, "-75%", [this] {
                                                 SaveExtraPayPack_Buy();
                                                 LayOutHudEntries();
                                             });
    return true;
}

// Joins the flags in this object's fields with the keys they are saved under, so that the load,
// save and reset methods below share one description of the pack. The keys go by position,
// auto-show first and purchase second; swapped, a purchase would be stored as an auto-show.
PackFlags ActivitySystem_Jigsaw::PayPackFlags() const {
    return {hasLoadData_ExtraPayPack,
            {.hasAutoShow = &hasAutoShow_ExtraPayPack, .hasBuy = &hasBuy_ExtraPayPack},
            {&Keys::ExtraPayPack_AutoShow, &Keys::ExtraPayPack}};
}

void ActivitySystem_Jigsaw::LoadExtraPayPack() const {
    PayPackFlags().Load();
}

bool ActivitySystem_Jigsaw::CanAutoShow_ExtraPayPack() const {
    return PayPackFlags().CanAutoShow();
}

void ActivitySystem_Jigsaw::SaveExtraPayPack_AutoShow() {
    PayPackFlags().SaveAutoShow();
}

// Reached from the panel's buy callback; CanShowPayPack asks the same flags whether the pack was
// bought.
void ActivitySystem_Jigsaw::SaveExtraPayPack_Buy() {
    PayPackFlags().SaveBuy();
}

void ActivitySystem_Jigsaw::ResetExtraPayPack() {
    PayPackFlags().Reset();
}

// --- The gems pack ---

bool ActivitySystem_Jigsaw::CanShowGemsPack(DateTimeOffset& endTime) const {
    endTime = DateTimeOffset::MinValue();
    // Follows on the pay pack's window of days 0 to 2. As both ends count, the two windows share
    // the exact instant at which day 2 begins.
    if (!OfferBase() || !InWindow(2, 4))
        return false;
    if (GemsPackFlags().Bought())
        return false;
    endTime = Run()->time_Start.AddDays(4);
    return true;
}

RewardPackContainer ActivitySystem_Jigsaw::GetExtarGemsPack() const {
    return PackOf({{"Jigsaw", 1}, {"GardenElf_009_Nest", 3}, {"GardenElf_012_Nest", 3}, {"EventElf_001_Nest", 3}});
}

bool ActivitySystem_Jigsaw::TryGetShowExtraGemsPack(Shared<UIPanelDataBase>& panelData) {
    panelData = nullptr;
    DateTimeOffset end;
    if (!CanShowGemsPack(end))
        return false;
    // Uses the pay pack's panel prefab, but passes a cost where that pack passes a save id and a
    // pay id.
    panelData = MakeShared<UIPanelData_Pack>(Config_Jigsaw.UIPanel_Pack, ExtraGemsPack_Title(), ExtraGemsPack_Desc(),
                                             end, GetExtarGemsPack(), ExtraGemsPack_Cost, "-85%", [this] {
                                                 SaveExtraGemsPack_Buy();
                                                 LayOutHudEntries();
                                             });
    return true;
}

// Same layout as PayPackFlags, with fields and keys of its own, so buying one pack leaves the
// other on offer.
PackFlags ActivitySystem_Jigsaw::GemsPackFlags() const {
    return {hasLoadData_ExtraGemsPack,
            {.hasAutoShow = &hasAutoShow_ExtraGemsPack, .hasBuy = &hasBuy_ExtraGemsPack},
            {&Keys::ExtraGemsPack_AutoShow, &Keys::ExtraGemsPack}};
}

void ActivitySystem_Jigsaw::LoadExtraGemsPack() const {
    GemsPackFlags().Load();
}

bool ActivitySystem_Jigsaw::CanAutoShow_ExtraGemsPack() const {
    return GemsPackFlags().CanAutoShow();
}

void ActivitySystem_Jigsaw::SaveExtraGemsPack_AutoShow() {
    GemsPackFlags().SaveAutoShow();
}

void ActivitySystem_Jigsaw::SaveExtraGemsPack_Buy() {
    GemsPackFlags().SaveBuy();
}

void ActivitySystem_Jigsaw::ResetExtraGemsPack() {
    GemsPackFlags().Reset();
}

// --- The lucky pack ---

bool ActivitySystem_Jigsaw::CanShowPayPack2(DateTimeOffset& endTime) const {
    endTime = DateTimeOffset::MinValue();
    // Without its panel and texts the pack is not offered.
    if (!OfferBase() || !Config_Jigsaw.ExtraPack2 || !InWindow(0, 3))
        return false;
    if (LuckyPackFlags().Bought())
        return false;
    // Three days from the start, so this pack runs beside the pay pack at first and beside the
    // gems pack on the third day.
    endTime = Run()->time_Start.AddDays(3);
    return true;
}

// Chooses which of the six variants is offered next, from flags that carry the number last bought.
int ActivitySystem_Jigsaw::ExtraPayPack2Number() const {
    return LuckyPackFlags().NextNumber(6);
}

bool ActivitySystem_Jigsaw::TryGetShowExtraPayPack2(Shared<UIPanelDataBase>& panelData) {
    panelData = nullptr;
    DateTimeOffset end;
    if (!CanShowPayPack2(end))
        return false;
    // Read once, so that rewards, save id, pay id and callback all speak of the same variant.
    const int number = ExtraPayPack2Number();
    // Can be dereferenced because CanShowPayPack2 refuses when ExtraPack2 is not set.
    const JigsawExtraPack& pack = *Config_Jigsaw.ExtraPack2;
    // Numbers start at 1 and the save ids at 0: variant 3 takes the save id at index 2 and the pay
    // id kLuckyPackPayIdBase + 3. The callback holds the number by value, so it records the
    // variant that was shown even if the next number has changed since.
    panelData = MakeShared<UIPanelData_Pack_EventShop>(
        pack.uiPrefab, Wording::Term(pack.title), Wording::Term(pack.desc), end, GetExtraPayPack2(number),
        kLuckyPackSaveIDs.at(number - 1), kLuckyPackPayIdBase + number, "-85%", [this, number] {
            SaveExtraPayPack2_Buy(number);
            LayOutHudEntries();
        });
    return true;
}

// Builds a variant's rewards on first request and keeps them by number. Elves and nests are drawn
// at random, so building them again could give the buyer other rewards than the panel showed. The
// reference returned points into the cache.
const RewardPackContainer& ActivitySystem_Jigsaw::GetExtraPayPack2(int number) {
    if (const RewardPackContainer* cached = cachedRewardPack2.Find(number))
        return *cached;
    std::vector<RewardPack> rewards;
    switch (number) {
    case 1:
        rewards = {{Shop::GetRandomElfInEvent(1), 1},
                   {"gems", 250},
                   {"jigsaw", 1},
                   {Shop::GetRandomNestInEvent(), 1},
                   {"Mystic_Topiary_2", 1}};
        break;
    case 2:
        rewards = {{Shop::GetRandomElfInEvent(1), 1},
                   {"gems", 300},
                   {"jigsaw", 2},
                   {Shop::GetRandomNestInEvent(), 2},
                   {"Mystic_Topiary_3", 1}};
        break;
    case 3:
        rewards = {{Shop::GetRandomNestInEvent(), 3}, {"gems", 600}, {"jigsaw", 5}, {"Mystery_Egg_1_Nest", 2}};
        break;
    case 4:
        rewards = {{Shop::GetRandomElfInEvent(3), 1}, {"gems", 2000}, {"jigsaw", 10}, {Shop::GetRandomElfInHome(3), 1}};
        break;
    case 5:
        rewards = {{Shop::GetRandomElfInEvent(4), 1}, {"gems", 3200}, {"jigsaw", 15}, {Shop::GetRandomElfInHome(4), 1}};
        break;
    case 6:
        rewards = {{Shop::GetRandomElfInEvent(4), 2}, {"gems", 7500}, {"jigsaw", 20}, {Shop::GetRandomElfInHome(4), 2}};
        break;
    // A number outside 1 to 6 leaves the list empty, and that empty pack is cached like the rest.
    default: break;
    }
    cachedRewardPack2.Set(number, PackOf(std::move(rewards)));
    // Looked up again to return the stored copy and not a local one; the Set just above makes sure
    // it is found.
    return *cachedRewardPack2.Find(number);
}

// Saves the number last bought where the other one-time packs save a bought mark. The keys are
// named here because the one for the purchase is left out.
PackFlags ActivitySystem_Jigsaw::LuckyPackFlags() const {
    return {hasLoadData_ExtraPayPack2,
            {.hasAutoShow = &hasAutoShow_ExtraPayPack2,
             .hasBuy = &hasBuy_ExtraPayPack2,
             .lastBuyIndex = &LastBuyIndex_ExtraPayPack2},
            {.autoShow = &Keys::ExtraPayPack2_AutoShow, .lastBuyIndex = &Keys::ExtraPayPack2_Index}};
}

void ActivitySystem_Jigsaw::LoadExtraPayPack2() const {
    LuckyPackFlags().Load();
}

bool ActivitySystem_Jigsaw::CanAutoShow_ExtraPayPack2() const {
    return LuckyPackFlags().CanAutoShow();
}

void ActivitySystem_Jigsaw::SaveExtraPayPack2_AutoShow() {
    LuckyPackFlags().SaveAutoShow();
}

// The number must be the one the panel was built with, since it becomes the last bought index.
void ActivitySystem_Jigsaw::SaveExtraPayPack2_Buy(int number) {
    LuckyPackFlags().SaveBuy(number);
}

void ActivitySystem_Jigsaw::ResetExtraPayPack2() {
    LuckyPackFlags().Reset();
}

// --- The three-plus-one pack ---

bool ActivitySystem_Jigsaw::CanShowThreeAddOnePack(DateTimeOffset& endTime) const {
    endTime = DateTimeOffset::MinValue();
    // Besides its own panel this pack needs ExtraPack2, whose title and description it borrows
    // from the lucky pack. Its window opens on day 3, when the lucky pack's closes.
    if (!OfferBase() || Config_Jigsaw.UIPanel_ThreeAddOnePack.empty() || !Config_Jigsaw.ExtraPack2 || !InWindow(3, 6))
        return false;
    if (ThreeAddOnePackFlags().Bought())
        return false;
    endTime = Run()->time_Start.AddDays(6);
    return true;
}

bool ActivitySystem_Jigsaw::TryGetShowThreeAddOnePack(Shared<UIPanelDataBase>& panelData) {
    panelData = nullptr;
    DateTimeOffset end;
    if (!CanShowThreeAddOnePack(end))
        return false;
    // Drawn once, and kept for the life of the game.
    if (LastThreeAddOnePackContainer1.Count() == 0) {
        // The three containers are filled together, so the first one being empty stands for all of
        // them. Anything that clears one has to clear the first, or no new draw takes place.
        LastThreeAddOnePackContainer1 = three_add_one::Container(Shop::GetRandomNestInSideJob(), "jigsaw", {3, 300, 2});
        LastThreeAddOnePackContainer2 = three_add_one::Container(Shop::GetRandomNestInSideJob(), "jigsaw", {3, 500, 5});
        LastThreeAddOnePackContainer3 =
            three_add_one::Container(Shop::GetRandomNestInSideJob(), "jigsaw", {5, 1000, 8});
    }
    const JigsawExtraPack& pack = *Config_Jigsaw.ExtraPack2;
    panelData = three_add_one::PanelData(Config_Jigsaw.UIPanel_ThreeAddOnePack, Wording::Term(pack.title),
                                         Wording::Term(pack.desc), end, LastThreeAddOnePackContainer1,
                                         LastThreeAddOnePackContainer2, LastThreeAddOnePackContainer3, [this] {
                                             SaveThreeAddOnePack_Buy();
                                             LayOutHudEntries();
                                         });
    return true;
}

PackFlags ActivitySystem_Jigsaw::ThreeAddOnePackFlags() const {
    return {hasLoadData_ThreeAddOnePack,
            {.hasAutoShow = &hasAutoShow_ThreeAddOnePack, .hasBuy = &hasBuy_ThreeAddOnePack},
            {&Keys::ThreeAddOnePack_AutoShow, &Keys::ThreeAddOnePack}};
}

void ActivitySystem_Jigsaw::LoadThreeAddOnePack() const {
    ThreeAddOnePackFlags().Load();
}

bool ActivitySystem_Jigsaw::CanAutoShow_ThreeAddOnePack() const {
    return ThreeAddOnePackFlags().CanAutoShow();
}

void ActivitySystem_Jigsaw::SaveThreeAddOnePack_AutoShow() {
    ThreeAddOnePackFlags().SaveAutoShow();
}

void ActivitySystem_Jigsaw::SaveThreeAddOnePack_Buy() {
    ThreeAddOnePackFlags().SaveBuy();
}

// Resets the flags only; containers already drawn stay and are shown again the next time the pack
// is offered.
void ActivitySystem_Jigsaw::ResetThreeAddOnePack() {
    ThreeAddOnePackFlags().Reset();
}

// --- The cycle pack ---

void ActivitySystem_Jigsaw::InitCyclePack(const std::string& config) {
    // The cycle pack depends on the jigsaw event: if that is not playing, the pack is closed and
    // its config is not even parsed.
    if (!IsPlaying()) {
        CyclePackState = ActivityState::Closed;
        return;
    }
    Config_CyclePack = ActivityConfig_JigsawCyclePack(config);
    // A config that reports itself closed is a normal outcome, while any other failure counts as
    // an error. Both leave before the saved data is touched.
    if (Config_CyclePack.LoadState != ActivityModuleState::Success) {
        CyclePackState =
            Config_CyclePack.LoadState == ActivityModuleState::Closed ? ActivityState::Closed : ActivityState::Error;
        return;
    }
    // Emptied before loading, so that nothing from an earlier init survives where the save has no
    // value.
    Data_CyclePack = {};
    Data_CyclePack.LoadFromLocal();
    // Has to come before ResetActivity, which returns at once in any other state.
    CyclePackState = ActivityState::Playing;
    ResetActivity();
}

// Passes the run's end, the number of configured packs and the server time to ResetForRun, so the
// saved data is matched to the current run. Without a run the data stays as it is.
void ActivitySystem_Jigsaw::ResetActivity() {
    const OpenEventDate* run = Run();
    if (CyclePackState != ActivityState::Playing || !run)
        return;
    cycle_pack::ResetForRun(Data_CyclePack, static_cast<int>(Config_CyclePack.GiftPacks.size()), run->time_End,
                            TimerSystem::ServerUtcNow());
}

// Differs from the other four packs: the window depends on both ends of the run, the offer lasts
// until the run ends, and no bought flag is tested.
bool ActivitySystem_Jigsaw::CanShowCyclePack(DateTimeOffset& endTime) const {
    endTime = DateTimeOffset::MinValue();
    if (!OfferBase() || CyclePackState != ActivityState::Playing)
        return false;
    if (!cycle_pack::InWindow(Run()->time_Start, Run()->time_End, TimerSystem::ServerUtcNow()))
        return false;
    endTime = Run()->time_End;
    return true;
}

bool ActivitySystem_Jigsaw::CanBuy(int index) const {
    return CyclePackState == ActivityState::Playing &&
           cycle_pack::CanBuy(Data_CyclePack, static_cast<int>(Config_CyclePack.GiftPacks.size()), index);
}

// Asks CanBuy again, so an index that may not be bought changes nothing. Advance gets only the
// data and the pack count, so handing out the rewards is up to the caller when this returns true.
bool ActivitySystem_Jigsaw::ClaimReward(int index) {
    if (!CanBuy(index))
        return false;
    cycle_pack::Advance(Data_CyclePack, static_cast<int>(Config_CyclePack.GiftPacks.size()));
    return true;
}

bool ActivitySystem_Jigsaw::TryGetShowExtraCyclePack(Shared<UIPanelDataBase>& panelData) {
    panelData = nullptr;
    DateTimeOffset end;
    if (!CanShowCyclePack(end))
        return false;
    // The panel receives neither end time nor rewards; the end date above only serves the check.
    panelData = MakeShared<UIPanelData_CyclePack>(Config_Jigsaw.UIPanel_CyclePack, UIShowLayer::Popup);
    return true;
}

// Only the auto-show mark is kept here, as purchases are tracked in Data_CyclePack.
PackFlags ActivitySystem_Jigsaw::CyclePackFlags() const {
    return {hasLoadData_ExtraCyclePack, {.hasAutoShow = &hasAutoShow_ExtraCyclePack}, {&Keys::ExtraCyclePack_AutoShow}};
}

void ActivitySystem_Jigsaw::LoadExtraCyclePack() const {
    CyclePackFlags().Load();
}

bool ActivitySystem_Jigsaw::CanAutoShow_ExtraCyclePack() const {
    return CyclePackFlags().CanAutoShow();
}

void ActivitySystem_Jigsaw::SaveExtraCyclePack_AutoShow() {
    CyclePackFlags().SaveAutoShow();
}

void ActivitySystem_Jigsaw::ResetExtraCyclePack() {
    CyclePackFlags().Reset();
}
