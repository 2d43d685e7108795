/*
 * Runs the intro, reward track, help and last-chance panels of three points events with one set of
 * code. A panel knows its event's kind; that picks a row of constants, which leads to the event's
 * system, store ids and panel names. Leaving the intro opens the track, where taps claim rewards
 * or buy the pass, and each such change rebuilds the track's middle from the event's state. The
 * last chance builds a pack from the rewards still to be had and tells the event once its panel
 * has closed. Progress and claims live in the event, not in the panels.
 */
#include "events/points/panels/points_event_panels.h"

#include "data/definitions/match_object_definition.h"
#include "economy/billing/billing.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/billing/price_label.h"
#include "economy/rewards/reward_item.h"
#include "engine/values/format.h"
#include "engine/values/numbers.h"
#include "events/points/activity_system_find_treasure.h"
#include "events/points/activity_system_grape_harvest.h"
#include "events/points/activity_system_mushroom.h"
#include "events/points/panels/ui_activity_item.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "platform/time/timer_system.h"
#include "settings/text/script_localization.h"
#include "ui/framework/countdown.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"
#include "ui/rewards/reward_cells.h"

using hud::Show, hud::Write, hud::WriteLocalized, hud::WriteTerm;

namespace {

// The looks below hold these functions rather than the systems themselves, so no system is fetched
// while the constants are set up, only when a panel asks. Their addresses also serve as identity:
// Middle compares one to recognise the treasure event.
PointsActivity& Harvest() {
    return ActivitySystem_GrapeHarvest::Instance();
}
PointsActivity& Treasure() {
    return ActivitySystem_FindTreasure::Instance();
}
PointsActivity& Mushrooms() {
    return ActivitySystem_Mushroom::Instance();
}

const PointsEventLook kHarvest{
    Harvest, "grapeharvest", "181",  3.99f, "UIPanel_GrapeHarvest_BuyTicket", true, true, "grapeharvest_endbuy",
    "179",   "180",          nullptr};
// The null passOwnedPayID is what sends ChooseOffer down its single-offer path.
const PointsEventLook kTreasure{
    Treasure,           "mergerush", "177", 3.99f,  "UIPanel_MergeRush_BuyTicket", false, false,
    "mergerush_endbuy", nullptr,     "177", nullptr};
const PointsEventLook kMushrooms{Mushrooms,
                                 "mushroom",
                                 "178",
                                 3.99f,
                                 "UIPanel_Mushroom_BuyTicket",
                                 true,
                                 true,
                                 "mushroom_endbuy",
                                 "179",
                                 "180",
                                 ActivitySystem_Mushroom::CoinReplacement};

// Prices for the last chance with the pass owned and with tiers left; the remaining offers use the
// look's goldPassPrice.
constexpr float kOwnedPassPrice = 2.99f;
constexpr float kUnfinishedPrice = 10.99f;
constexpr auto kPriceUnknown = "???";

std::string Localised(std::string_view term) {
    return ScriptLocalization::Get(term);
}

// The last chance's offer, with its price; "???" until the store gives it.
void WriteOfferWords(const Ref<engine::Text>& label, std::string term, std::string price) {
    // The label gets a function that owns its term and price, so the sentence can be worked out
    // again after the caller's strings are gone.
    WriteLocalized(
        label, [term = std::move(term), price = std::move(price)] { return engine::Format(Localised(term), price); });
}

// The same for a run with tiers left: what was missed, and then the offer.
void WriteUnfinishedWords(const Ref<engine::Text>& label, std::string price) {
    WriteLocalized(label, [price = std::move(price)] {
        return Localised("OtherSystem/GoldPass/Endsdescribe_2") + "\n" +
               engine::Format(Localised("OtherSystem/GoldPass/Endsdescribe_2_Purchase"), price);
    });
}

// The count-down of a run, which says nothing once the run is over rather than a last or a zero time.
void WriteCountDown(const Ref<engine::Text>& label, const PointsActivity& event, countdown::Form form) {
    // Two cases lead to no time: a run that is not Playing, and an end that is no longer ahead.
    // The label is written even then, which replaces the time shown before.
    const auto end = event.ActivityState_ == ActivityState::Playing ? event.openEvent.CurrentEnd() : std::nullopt;
    countdown::Write(label, countdown::IsAhead(end) ? end : std::nullopt, form);
}

} // namespace

// --- The event and its look ---

void PointsEventPanel::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("event", m_event);
}

const PointsEventLook& PointsEventPanel::Look() const {
    switch (m_event) {
    case PointsEventKind::MergeRush: return kTreasure;
    case PointsEventKind::Mushroom: return kMushrooms;
    // GrapeHarvest has no case of its own and lands here, as would a new kind added without one.
    default: return kHarvest;
    }
}

// HideTween reads the same flag, so a panel leaves in the manner it came.
float PointsEventPanel::ShowTween() {
    return Look().halfTweens ? ShowTween_HalfUI() : ShowTween_FullUI();
}

Routine PointsEventPanel::HideTween() {
    return Look().halfTweens ? HideTween_HalfUI() : HideTween_FullUI();
}

// --- The main panel ---

void UIPanel_PointsEvent::Describe(Fields& fields) {
    PointsEventPanel::Describe(fields);
    track.Describe(fields);
}

void UIPanel_PointsEvent::OnInitUI() {
    UIPanelBase::OnInitUI();
    // Middle reads the pay ID from this pack, so it has to exist before the first refresh.
    premiumCurrency =
        MakeShared<PremiumCurrencyPackDefinition>(Look().goldPassSaveID, Look().goldPassPayID, Look().goldPassPrice);
    track.btn_Close->Clicked.Subscribe(this, &UIPanel_PointsEvent::HideSelf);
    track.btn_buy->Clicked.Subscribe(this, &UIPanel_PointsEvent::ClickBuyGoldPassBtn);
    track.btn_BottomTip->Clicked.Subscribe(this, &UIPanel_PointsEvent::ClickShowMission);
}

Routine UIPanel_PointsEvent::OnShowUI() {
    Show(track.tutorPanel, false);
    // The base class's showing runs as a routine of its own while the track is filled. If the help
    // was seen before, the method ends without waiting for that routine.
    const RoutineHandle comingUp = StartRoutine(UIPanelBase::OnShowUI());
    co_await SetItem();
    const StoredFlag& helpSeen = Look().event().Record().helpSeen;
    if (helpSeen.Get())
        co_return;
    // The overlay points at the help from over the track, so it shows once the track is coming up: shown before, it
    // stood alone over the garden for as long as the panel's pictures took to be read, seconds on a busy machine. It is
    // marked seen as it shows, so that a game closed during that wait shows it at the next opening.
    co_await comingUp;
    helpSeen.Set(true);
    Show(track.tutorPanel, true);
    track.tutorPanel->Clicked.Clear();
    track.tutorPanel->Clicked.Subscribe(this, &UIPanel_PointsEvent::ClickTutorPanel);
}

void UIPanel_PointsEvent::ClickTutorPanel() {
    Show(track.tutorPanel, false);
    ClickShowMission();
}

Task<> UIPanel_PointsEvent::SetItem() {
    PointsActivity& event = Event();
    // Without a config or its rewards the track stays as it is. SetMiddleInfo and
    // OnLanguageChanged make the same test, since Middle dereferences Rewards.
    if (!event.HasActivityConfig || !event.ActivityConfig.Rewards)
        co_return;
    co_await SetMiddleInfo();
    int tier = 0, done = 0, needed = 0;
    event.GetCurrentProgress(tier, done, needed);
}

Task<> UIPanel_PointsEvent::SetMiddleInfo() {
    PointsActivity& event = Event();
    if (!event.HasActivityConfig || !event.ActivityConfig.Rewards)
        co_return;
    WriteTerm(track.t_title, event.ActivityConfig.NameKey);
    co_await ShowTrackMiddle(track, Middle());
}

void UIPanel_PointsEvent::OnLanguageChanged() {
    const PointsActivity& event = Event();
    if (!event.HasActivityConfig || !event.ActivityConfig.Rewards)
        return;
    WriteTerm(track.t_title, event.ActivityConfig.NameKey);
    WriteTrackWords(track, Middle());
}

TrackMiddle UIPanel_PointsEvent::Middle() {
    PointsActivity& event = Event();
    const PointsActivityConfig& config = event.ActivityConfig;
    TrackMiddle middle{.finalReward = config.finalReward,
                       .goldPass = event.BuyGoldPass,
                       .passPayID = premiumCurrency->PayID(),
                       .slider = event.CalculateSliderProgress(),
                       .tierCount = PointsActivity::TotalLevel};
    int tier = 0, done = 0, needed = 0;
    // Progress is left unset when the event reports none, instead of passing on the zeros above.
    if (event.GetCurrentProgress(tier, done, needed))
        middle.progress = TrackMiddle::Progress{tier, done, needed};
    // The lookup may leave this pointer null, hence the test below before the chain is read from
    // it.
    Shared<MatchObjectDefinition> finalDefinition;
    MatchObjectDefinition::TryGetValue(config.finalReward, finalDefinition);
    middle.cards = {.tiers = *config.Rewards,
                    .freeClaims = event.FreeCollectedArray,
                    .passClaims = event.GoldPassCollectedArray,
                    .claim = Guard(this, [this](bool isFree, int index) { Claim(isFree, index); }),
                    .chain = Look().chainBackground && finalDefinition ? finalDefinition->ChainLocID() : ""};
    if (Look().event == Treasure) // the treasure panel gives up its refresh once it is gone
        middle.cards.goOn = [panel = Ref<UIPanel_PointsEvent>(this)] { return panel && panel->Object(); };
    return middle;
}

// A tap has two meanings. If the tier's free or pass reward can be collected, it is given and the
// middle refreshed; if not, the tap opens the info window of that same reward. The index must be a
// tier in Rewards.
void UIPanel_PointsEvent::Claim(bool isFree, int index) {
    PointsActivity& event = Event();
    if (isFree ? event.IsFreeCanCollect(index) : event.IsGoldPassCanCollect(index)) {
        event.GiveReward(isFree, index);
        SetMiddleInfo();
        return;
    }
    const PointsReward& reward = event.ActivityConfig.Rewards->at(index);
    UIGlobal::ShowDrawnObjectInfoWindow(isFree ? reward.freePrefabName : reward.goldPassPrefabName, false);
}

void UIPanel_PointsEvent::ClickBuyGoldPassBtn() {
    PointsActivity& event = Event();
    // No purchase starts once the run is over or the pass is owned, even if the button is still on
    // screen.
    if (event.ActivityState_ != ActivityState::Playing || event.BuyGoldPass)
        return;
    // The purchase opens the ticket panel, and hiding that panel hands out the pass rewards. The
    // refresh has to follow GiveAllPayReward, or the cards would be drawn from the claims as they
    // stood before.
    Billing::Instance().MakePurchase(premiumCurrency, Guard(this, [this](const Billing::Item&) {
                                         const auto ticket = MakeShared<UIPanelDataBase>(Look().ticketPanel);
                                         ticket->SetHideCallBack({}, Guard(this, [this](Ref<UIBase>) {
                                                                     Event().GiveAllPayReward();
                                                                     SetMiddleInfo();
                                                                 }));
                                         UISystem::Instance().ShowUI(ticket);
                                     }));
}

void UIPanel_PointsEvent::ClickShowMission() {
    UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>(Event().ActivityConfig.helpUI));
}

void UIPanel_PointsEvent::Update() {
    // Update keeps the count-down to one write a second. OnEnabled sets timer to a full second, so
    // the first write does not have to wait for one.
    if (!countdown::SecondPassed(timer))
        return;
    WriteCountDown(track.t_CountDown, Event(), countdown::Form::ThreeUnits);
}

// --- Help ---

void UIPanel_PointsEvent_Help::Describe(Fields& fields) {
    PointsEventPanel::Describe(fields);
    fields.Add("t_goldPassTitle", t_goldPassTitle);
    fields.Add("t_goldPassGuide", t_goldPassGuide);
    fields.Add("drawnObjectIcon", drawnObjectIcon);
}

Routine UIPanel_PointsEvent_Help::OnShowUI() {
    WriteTerm(t_goldPassTitle, "OtherSystem/GoldPass/Title");
    WriteTerm(t_goldPassGuide, "OtherSystem/PremiumGoldPass/Guide");
    const PointsActivity& event = Event();
    // The pictures are waited for before the base class shows the panel, so they are not still
    // being filled in as it comes up. Without a config the panel opens all the same, with its
    // words.
    if (event.HasActivityConfig && event.ActivityConfig.Rewards)
        co_await ShowLastTiersFreeRewards(drawnObjectIcon, *event.ActivityConfig.Rewards);
    co_await UIPanelBase::OnShowUI();
}

// --- The intro ---

void UIPanel_PointsEvent_Preview::Describe(Fields& fields) {
    PointsEventPanel::Describe(fields);
    fields.Add("tmp_Title", tmp_Title);
    fields.Add("tmp_Desc", tmp_Desc);
    fields.Add("btn_Enter", btn_Enter);
    fields.Add("btn_Close", btn_Close);
    fields.Add("drawnObjectIcon", drawnObjectIcon);
    fields.Add("tmp_CountDown", tmp_CountDown);
}

void UIPanel_PointsEvent_Preview::OnInitUI() {
    UIPanelBase::OnInitUI();
    // Backdrop, enter and close all lead to HideUI and so on to the track. A template may lack one
    // of them. Clearing drops any earlier handler that would close the panel without opening the
    // track.
    for (const Ref<engine::Button>& button : {_maskCloseBtn, btn_Enter, btn_Close}) {
        if (!button)
            continue;
        button->Clicked.Clear();
        button->Clicked.Subscribe(this, &UIPanel_PointsEvent_Preview::HideUI);
    }
}

Routine UIPanel_PointsEvent_Preview::OnShowUI() {
    PointsActivity& event = Event();
    event.ShowPreviewFinish();
    if (event.HasActivityConfig) {
        WriteTerm(tmp_Title, event.ActivityConfig.NameKey);
        WriteTerm(tmp_Desc, event.ActivityConfig.TipLocKey);
        DrawnObject::CreateIcon_ForUI(UIGlobal::GetGiftRewardShowPrefabName(event.ActivityConfig.finalReward),
                                      drawnObjectIcon, false);
    }
    // Called once by hand, so the time is there while the panel comes up; the ticks are subscribed
    // only after that.
    UpdateSecond();
    co_await UIPanelBase::OnShowUI();
    TimerSystem::OnUpdatePerSecond.Subscribe(this, &UIPanel_PointsEvent_Preview::UpdateSecond);
}

Routine UIPanel_PointsEvent_Preview::OnHideUI() {
    // The ticks stop before the closing starts, so none rewrites the label while the panel is on
    // its way out.
    TimerSystem::OnUpdatePerSecond.Unsubscribe(this, &UIPanel_PointsEvent_Preview::UpdateSecond);
    co_await UIPanelBase::OnHideUI();
}

void UIPanel_PointsEvent_Preview::UpdateSecond() {
    if (!tmp_CountDown)
        return;
    WriteCountDown(tmp_CountDown, Event(), countdown::Form::TwoUnits);
}

void UIPanel_PointsEvent_Preview::HideUI() {
    // A second tap during the closing would otherwise ask for another hide, and with it another
    // opening of the track.
    if (IsHiding)
        return;
    // The callback captures the address of the look, a constant that outlives the panel, and not
    // this, so it does not depend on the panel still being there.
    UISystem::Instance().HideUI(Ref<UIBase>(this), {}, [look = &Look()] {
        PointsActivity& event = look->event();
        event.RefreshHud();
        UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>(event.ActivityConfig.playUI));
    });
}

// --- The last chance ---

void UIPanel_PointsEvent_ShowLast::Describe(Fields& fields) {
    PointsEventPanel::Describe(fields);
    fields.Add("content", content);
    fields.Add("itemPrefab", itemPrefab);
    fields.Add("btn_Buy", btn_Buy);
    fields.Add("tmp_Buy", tmp_Buy);
    fields.Add("btn_close", btn_close);
    fields.Add("tmp_title", tmp_title);
    fields.Add("tmp_desc", tmp_desc);
}

void UIPanel_PointsEvent_ShowLast::OnInitUI() {
    UIPanelBase::OnInitUI();
    btn_close->Clicked.Subscribe(this, &UIPanel_PointsEvent_ShowLast::HideSelf);
    btn_Buy->Clicked.Subscribe(this, &UIPanel_PointsEvent_ShowLast::BuyItem);
}

Routine UIPanel_PointsEvent_ShowLast::OnShowUI() {
    std::vector<Shared<RewardItem>> rewards;
    bool allReached = false;
    // RefreshUI asks the event again and closes the panel on a no; here the list fills the pack
    // and allReached helps to pick the offer.
    Event().TryGetLastBuyItems(rewards, allReached);
    ChooseOffer(rewards, allReached);
    RefreshUI();
    co_await UIPanelBase::OnShowUI();
}

// What the event leaves on the board turns into something else in the frames after the panel closes.
void UIPanel_PointsEvent_ShowLast::RowsToShow(pictures_ahead::Rows& rows) {
    if (const char* leftovers = Look().leftoversBecome)
        rows.Template(leftovers);
}

// Looks at the pass first and at the tiers second, so an owner gets the same offer whether or not
// tiers are left. For the mushroom event, an owner is sold id 179 at 2.99; without the pass it is
// 178 at 3.99 when all tiers were reached, and 180 at 10.99 when some are left. Each branch calls
// offer before it asks for a price by pay ID, because that ID is read from the pack offer stores.
void UIPanel_PointsEvent_ShowLast::ChooseOffer(const std::vector<Shared<RewardItem>>& rewards, bool allReached) {
    const PointsEventLook& look = Look();
    std::vector<GiftReward> gifts;
    for (const Shared<RewardItem>& reward : rewards)
        gifts.push_back({reward->PrefabName(), reward->Num()}); // as many as the rows show
    // Sets the pack that BuyItem sells and requests its price for the button. It captures by
    // reference, so it must not outlive this method.
    const auto offer = [&](const char* payID, float price) {
        premiumCurrencyPackDefinition =
            PremiumCurrencyPackDefinition::Register(look.endBuySaveID, payID, gifts, 0, price);
        WritePriceWhenKnown(premiumCurrencyPackDefinition->PayID(), tmp_Buy);
    };
    // The treasure hunt makes one offer, at the gold pass's price.
    if (!look.passOwnedPayID) {
        offer(look.goldPassPayID, look.goldPassPrice);
        WriteOfferWords(tmp_desc, "OtherSystem/GoldPass/Endsdescribe", kPriceUnknown);
        WritePriceWhenKnown(premiumCurrencyPackDefinition->PayID(), tmp_Buy,
                            [label = tmp_desc](const std::string& price) {
                                WriteOfferWords(label, "OtherSystem/GoldPass/Endsdescribe", price);
                            });
        return;
    }
    if (Event().BuyGoldPass) {
        offer(look.passOwnedPayID, kOwnedPassPrice);
        WriteTerm(tmp_title, "OtherSystem/GoldPass/Endstitle_3");
        WriteTerm(tmp_desc, "OtherSystem/GoldPass/Endsdescribe_3");
    } else if (allReached) {
        offer(look.goldPassPayID, look.goldPassPrice);
        WriteTerm(tmp_title, "OtherSystem/GoldPass/Endstitle_1");
        WriteTerm(tmp_desc, "OtherSystem/GoldPass/Endsdescribe_1");
    } else {
        offer(look.unfinishedPayID, kUnfinishedPrice);
        WriteTerm(tmp_title, "OtherSystem/GoldPass/Endstitle_2");
        WriteUnfinishedWords(tmp_desc, kPriceUnknown);
        // The purchase line carries the price once the store gives it.
        WritePriceWhenKnown(premiumCurrencyPackDefinition->PayID(), tmp_Buy,
                            [label = tmp_desc](const std::string& price) { WriteUnfinishedWords(label, price); });
    }
}

void UIPanel_PointsEvent_ShowLast::RefreshUI() {
    std::vector<Shared<RewardItem>> rewards;
    bool allReached = false;
    // With nothing left to sell the panel closes itself, and OnHideUI then ends the run as after
    // any other closing.
    if (!Event().TryGetLastBuyItems(rewards, allReached)) {
        HideSelf();
        return;
    }
    for (const Shared<RewardItem>& reward : rewards) {
        const Ref<SceneObject> row = Instantiate(itemPrefab, content);
        row->GetComponent<UI_GiftReward_Item>()->SetRewardItem({reward->PrefabName(), reward->Num()});
    }
}

void UIPanel_PointsEvent_ShowLast::BuyItem() {
    // The pack is null until ChooseOffer has run, and a tap before that does nothing. A completed
    // purchase closes the panel, which leads into OnHideUI like the close button.
    if (premiumCurrencyPackDefinition)
        Billing::Instance().TryMakePurchase(premiumCurrencyPackDefinition,
                                            Guard(this, [this](const Billing::Pack&) { HideSelf(); }));
}

Routine UIPanel_PointsEvent_ShowLast::OnHideUI() {
    // The event is told only after the base class has finished hiding, so the run is not ended
    // while the panel is still closing.
    co_await UIPanelBase::OnHideUI();
    Event().ShowLastRewardFinish();
}

// The per-event classes are registered, not the shared ones: their constructors set the kind,
// while a shared panel starts out as GrapeHarvest.
REGISTER_COMPONENT(UIPanel_GrapeHarvest);
REGISTER_COMPONENT(UIPanel_MergeRush);
REGISTER_COMPONENT(UIPanel_Mushroom);
REGISTER_COMPONENT(UIPanel_GrapeHarvest_Help);
REGISTER_COMPONENT(UIPanel_MergeRush_Help);
REGISTER_COMPONENT(UIPanel_Mushroom_Help);
REGISTER_COMPONENT(UIPanel_GrapeHarvest_Preview);
REGISTER_COMPONENT(UIPanel_MergeRush_Preview);
REGISTER_COMPONENT(UIPanel_Mushroom_Preview);
REGISTER_COMPONENT(UIPanel_GrapeHarvest_ShowLast);
REGISTER_COMPONENT(UIPanel_MergeRush_ShowLast);
REGISTER_COMPONENT(UIPanel_Mushroom_ShowLast);
