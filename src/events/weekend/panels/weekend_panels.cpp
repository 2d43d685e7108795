/*
 * Drives the weekend event's reward track, introduction, last-chance offer, help and loading page.
 * Apart from the loading page, they read their content from ActivitySystem_Weekend when shown or
 * refreshed. The track gathers config, progress and claims into one TrackMiddle and draws it again
 * after a claim or a purchase. Purchases go through Billing, and what follows them waits for its
 * callback. Steps that belong after a panel, such as entering the event or refreshing the HUD,
 * hang on the hiding of that panel.
 */
#include "events/weekend/panels/weekend_panels.h"

#include "data/definitions/match_object_definition.h"
#include "economy/billing/billing.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/billing/price_label.h"
#include "economy/rewards/reward_item.h"
#include "engine/tween/tweens.h"
#include "engine/values/format.h"
#include "events/points/panels/ui_activity_item.h"
#include "events/weekend/activity_system_weekend.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "platform/common/game_util.h"
#include "platform/storage/stored_key.h"
#include "platform/time/timer_system.h"
#include "settings/text/script_localization.h"
#include "ui/framework/countdown.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_parts.h"
#include "ui/rewards/reward_cells.h"

REGISTER_COMPONENT(UIPanel_Weekend);
REGISTER_COMPONENT(UIPanel_Weekend_Preview);
REGISTER_COMPONENT(UIPanel_Weekend_ShowLast);
REGISTER_COMPONENT(UIPanel_Weekend_Help);
REGISTER_COMPONENT(UIPanel_Weekend_Loading);

using hud::Show, hud::Write, hud::WriteLocalized, hud::WriteTerm;

namespace {

using Weekend = ActivitySystem_Weekend;

// Set on the first opening of the track, which then leads to the help.
const StoredFlag kHasFirstOpen{"WEEKEND_HasFirstOpen"};
constexpr auto kPriceUnknown = "???";
constexpr auto kPassSaveID = "EventPass";
constexpr auto kPassPayID = "177";
constexpr float kPassPrice = 3.99f;

std::string Localised(std::string_view term) {
    return ScriptLocalization::Get(term);
}

// Counts to the end of the open run; "0s" when none is open.
void WriteTimeLeft(const Ref<engine::Text>& label, countdown::Form form) {
    countdown::Write(label, Weekend::Instance().openEvent.CurrentEnd().value_or(engine::DateTimeOffset::MinValue()),
                     form);
}

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again: "a" to "aa" turns "ab" into "aab" and stops. `from` must not be empty, since an
// empty one matches at every position and the loop would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// The last chance's offer, with its price; "???" until the store gives it.
void WriteOfferWords(const Ref<engine::Text>& label, std::string price) {
    // The lambda owns the price, so the text can still be composed after this function has
    // returned.
    WriteLocalized(label, [price = std::move(price)] {
        return ReplaceAll(Localised("OtherSystem/GoldPass/Endsdescribe"), "{0}", price);
    });
}

// An empty name, as from a config without a help panel, opens nothing.
void OpenPopup(const std::string& panel) {
    if (!panel.empty())
        UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>(panel));
}

} // namespace

// --- The reward track ---

void UIPanel_Weekend::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    track.Describe(fields);
}

void UIPanel_Weekend::OnInitUI() {
    UIPanelBase::OnInitUI();
    // Made before the first drawing of the track, because Middle() reads its PayID without a null
    // check.
    premiumCurrency = MakeShared<PremiumCurrencyPackDefinition>(kPassSaveID, kPassPayID, kPassPrice);
    track.btn_Close->Clicked.Subscribe(this, &UIPanel_Weekend::HideSelf);
    track.btn_buy->Clicked.Subscribe(this, &UIPanel_Weekend::ClickBuyGoldPassBtn);
    track.btn_BottomTip->Clicked.Subscribe(this, &UIPanel_Weekend::ClickShowMission);
}

Routine UIPanel_Weekend::OnShowUI() {
    Write(track.t_title, Localised(Weekend::Instance().Config_Weekend.NameKey));
    co_await UIPanelBase::OnShowUI();
    // The track is filled after the base's show has finished, and the first-time hint comes after
    // both, so it meets a track that is already drawn.
    co_await SetItem();
    const Ref<engine::Button>& tutor = track.tutorPanel;
    if (kHasFirstOpen.Get()) {
        Show(tutor, false);
        co_return;
    }
    // Set when the hint is shown, not when it is tapped: a player who closes the panel without
    // tapping does not see it again.
    kHasFirstOpen.Set(true);
    Show(tutor, true);
    tutor->Clicked.Clear();
    tutor->Clicked.Subscribe(this, [this] {
        Show(track.tutorPanel, false);
        ClickShowMission();
    });
}

Task<> UIPanel_Weekend::SetItem() {
    Weekend& weekend = Weekend::Instance();
    if (!weekend.HasConfig || !weekend.Config_Weekend.Rewards)
        co_return;
    co_await SetMiddleInfo();
}

Task<> UIPanel_Weekend::SetMiddleInfo() {
    Weekend& weekend = Weekend::Instance();
    // Checked here as well as in SetItem, because Claim and the purchase callback come straight to
    // this method, and Middle() dereferences Rewards.
    if (!weekend.HasConfig || !weekend.Config_Weekend.Rewards)
        co_return;
    co_await ShowTrackMiddle(track, Middle());
}

// Rewrites the title and the track's words for the new language through WriteTrackWords, without
// going through ShowTrackMiddle again.
void UIPanel_Weekend::OnLanguageChanged() {
    const Weekend& weekend = Weekend::Instance();
    if (!weekend.HasConfig || !weekend.Config_Weekend.Rewards)
        return;
    Write(track.t_title, Localised(weekend.Config_Weekend.NameKey));
    WriteTrackWords(track, Middle());
}

// Takes a fresh picture of the event's state for drawing. Callers must have checked that Rewards
// is set, as it is dereferenced below.
TrackMiddle UIPanel_Weekend::Middle() {
    Weekend& weekend = Weekend::Instance();
    const ActivityConfig_Weekend& config = weekend.Config_Weekend;
    const ActivityData_Weekend& data = weekend.Data_Weekend;
    TrackMiddle middle{.finalReward = config.finalReward,
                       .goldPass = data.BuyGoldPass,
                       .passPayID = premiumCurrency->PayID(),
                       .slider = weekend.CalculateSliderProgress(),
                       .tierCount = Weekend::TotalLevel};
    // When GetCurrentProgress returns false, progress stays unset instead of carrying these zeros,
    // which would read as a real tier 0.
    int tier = 0, done = 0, needed = 0;
    if (weekend.GetCurrentProgress(tier, done, needed))
        middle.progress = TrackMiddle::Progress{tier, done, needed};
    Shared<MatchObjectDefinition> finalDefinition;
    // A final reward without a definition leaves the pointer null, and the chain name below then
    // becomes an empty string.
    MatchObjectDefinition::TryGetValue(config.finalReward, finalDefinition);
    middle.cards = {.tiers = *config.Rewards,
                    .freeClaims = data.FreeCollectedArray,
                    .passClaims = data.GoldPassCollectedArray,
                    .claim = Guard(this, [this](bool isFree, int index) { Claim(isFree, index); }),
                    .chain = finalDefinition ? finalDefinition->ChainLocID() : "",
                    .specialBackgrounds = config.show_special_card_bg};
    return middle;
}

// A tap on a card has two outcomes: a reward that can be collected is given and the track redrawn,
// any other opens the info window. For isFree false and index 4, a refusal by IsGoldPassCanCollect
// shows the goldPassPrefabName of entry 4.
void UIPanel_Weekend::Claim(bool isFree, int index) {
    Weekend& weekend = Weekend::Instance();
    if (isFree ? weekend.IsFreeCanCollect(index) : weekend.IsGoldPassCanCollect(index)) {
        weekend.GiveReward(isFree, index);
        // Comes after GiveReward, so that the redrawn cards are built from the updated claims.
        SetMiddleInfo();
        return;
    }
    const WeekendReward& reward = weekend.Config_Weekend.Rewards->at(index);
    UIGlobal::ShowDrawnObjectInfoWindow(isFree ? reward.freePrefabName : reward.goldPassPrefabName, false);
}

void UIPanel_Weekend::ClickBuyGoldPassBtn() {
    Weekend& weekend = Weekend::Instance();
    // Stops a second purchase of a pass already owned, and any purchase once the event is no
    // longer playing.
    if (!weekend.IsPlaying() || weekend.Data_Weekend.BuyGoldPass)
        return;
    Billing::Instance().MakePurchase(premiumCurrency, Guard(this, [this](const Billing::Item&) {
                                         const auto ticket = MakeShared<UIPanelDataBase>("UIPanel_Weekend_BuyTicket");
                                         // The pass rewards are given when the ticket panel is
                                         // hidden, and the track is redrawn after them. The
                                         // callback is set before ShowUI, so it is in place
                                         // however soon the ticket closes.
                                         ticket->SetHideCallBack({}, Guard(this, [this](Ref<UIBase>) {
                                                                     Weekend::Instance().GiveAllPayReward();
                                                                     SetMiddleInfo();
                                                                 }));
                                         UISystem::Instance().ShowUI(ticket);
                                     }));
}

void UIPanel_Weekend::ClickShowMission() {
    OpenPopup(Weekend::Instance().Config_Weekend.helpUI);
}

void UIPanel_Weekend::Update() {
    if (!Weekend::Instance().IsPlaying())
        return;
    // Update comes far more often than the text changes; this lets the label be written once a
    // second. The timer stands still while the event is not playing, as the check above returns
    // first.
    if (!countdown::SecondPassed(timer))
        return;
    WriteTimeLeft(track.t_CountDown, countdown::Form::ThreeUnits);
}

// --- The introduction ---

void UIPanel_Weekend_Preview::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("tmp_Title", tmp_Title);
    fields.Add("tmp_Desc", tmp_Desc);
    fields.Add("tmp_CountDown", tmp_CountDown);
    fields.Add("btn_Enter", btn_Enter);
    fields.Add("btn_Close", btn_Close);
    fields.Add("drawnObjectIcon", drawnObjectIcon);
}

void UIPanel_Weekend_Preview::OnInitUI() {
    UIPanelBase::OnInitUI();
    if (_maskCloseBtn) {
        // Drops what the base subscribed to the mask, so that a tap beside the panel closes it
        // through HideUI, with the HUD refresh that goes with it.
        _maskCloseBtn->Clicked.Clear();
        _maskCloseBtn->Clicked.Subscribe(this, &UIPanel_Weekend_Preview::HideUI);
    }
    const Weekend& weekend = Weekend::Instance();
    WriteTerm(tmp_Title, weekend.Config_Weekend.NameKey);
    // Decided once, when the panel is set up: either the enter button is wired, or it is hidden
    // and the description names the level limit, so that with an UnlockLimit of 8 the 8 fills the
    // text's placeholder.
    if (weekend.CanEnter()) {
        WriteTerm(tmp_Desc, weekend.Config_Weekend.TipLocKey);
        btn_Enter->Clicked.Subscribe(this, &UIPanel_Weekend_Preview::Enter);
    } else {
        Show(btn_Enter, false);
        WriteLocalized(tmp_Desc, [] {
            return Qelm::StringUtil::SafeFormat(Localised("Script/Pre_Event_Popup_Requirements"),
                                                "<color=#2E7D32>" + std::to_string(Weekend::UnlockLimit) + "</color>");
        });
    }
    btn_Close->Clicked.Subscribe(this, &UIPanel_Weekend_Preview::HideUI);
}

Routine UIPanel_Weekend_Preview::OnShowUI() {
    Weekend& weekend = Weekend::Instance();
    weekend.ShowPreviewFinish();
    if (weekend.HasConfig)
        DrawnObject::CreateIcon_ForUIAsync(UIGlobal::GetGiftRewardShowPrefabName(weekend.Config_Weekend.finalReward),
                                           drawnObjectIcon, false);
    // Written once by hand, as the subscription to the second's tick starts after the base's show
    // and the label would be out of date until then.
    UpdateSecond();
    co_await UIPanelBase::OnShowUI();
    TimerSystem::OnUpdatePerSecond.Subscribe(this, &UIPanel_Weekend_Preview::UpdateSecond);
}

Routine UIPanel_Weekend_Preview::OnHideUI() {
    // Undone before the wait, so that no tick writes to the panel while it is hiding. It must
    // match the subscription in OnShowUI.
    TimerSystem::OnUpdatePerSecond.Unsubscribe(this, &UIPanel_Weekend_Preview::UpdateSecond);
    co_await UIPanelBase::OnHideUI();
}

void UIPanel_Weekend_Preview::UpdateSecond() {
    if (tmp_CountDown)
        WriteTimeLeft(tmp_CountDown, countdown::Form::TwoUnits);
}

void UIPanel_Weekend_Preview::HideUI() {
    // The callback captures nothing of the panel and looks the HUD up afresh, as it runs after the
    // hiding and the HUD may be absent by then.
    UISystem::Instance().HideUI(Ref<UIBase>(this), {}, [] {
        if (const auto hud = CommonUISystem::Instance()) {
            hud->ShowOrHideWeekend();
            hud->RefreshWeekendProgress();
        }
    });
}

void UIPanel_Weekend_Preview::Enter() {
    UISystem::Instance().HideUI(Ref<UIBase>(this), {}, [] { Weekend::Instance().EnterEventLevel(true); });
}

// --- The last chance ---

void UIPanel_Weekend_ShowLast::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("content", content);
    fields.Add("itemPrefab", itemPrefab);
    fields.Add("btn_Buy", btn_Buy);
    fields.Add("tmp_Buy", tmp_Buy);
    fields.Add("btn_close", btn_close);
    fields.Add("tmp_desc", tmp_desc);
}

void UIPanel_Weekend_ShowLast::OnInitUI() {
    UIPanelBase::OnInitUI();
    btn_close->Clicked.Subscribe(this, &UIPanel_Weekend_ShowLast::HideSelf);
    btn_Buy->Clicked.Subscribe(this, &UIPanel_Weekend_ShowLast::BuyItem);
}

Routine UIPanel_Weekend_ShowLast::OnShowUI() {
    WriteOfferWords(tmp_desc, kPriceUnknown);
    std::vector<Shared<RewardItem>> rewards;
    std::vector<GiftReward> gifts;
    // Without items the gifts stay empty, and RefreshUI below closes the panel.
    if (Weekend::Instance().TryGetLastBuyItems(rewards)) {
        // Each with the count that its row shows: the purchase pays what it lists.
        for (const Shared<RewardItem>& reward : rewards)
            gifts.push_back({reward->PrefabName(), reward->Num()});
    }
    premiumCurrencyPackDefinition = PremiumCurrencyPackDefinition::Register(SaveID, PayID, gifts, 0, 3.99f);
    RefreshUI();
    WritePriceWhenKnown(premiumCurrencyPackDefinition->PayID(), tmp_Buy,
                        [label = tmp_desc](const std::string& price) { WriteOfferWords(label, price); });
    co_await UIPanelBase::OnShowUI();
}

// Asks for the items again instead of taking OnShowUI's list. Both loops read the same name and
// count from a reward; keep them alike, or the rows would promise something other than the
// registered pack.
void UIPanel_Weekend_ShowLast::RefreshUI() {
    std::vector<Shared<RewardItem>> rewards;
    if (!Weekend::Instance().TryGetLastBuyItems(rewards)) {
        HideSelf();
        return;
    }
    for (const Shared<RewardItem>& reward : rewards) {
        const Ref<SceneObject> row = Instantiate(itemPrefab, content);
        row->GetComponent<UI_GiftReward_Item>()->SetRewardItem({reward->PrefabName(), reward->Num()});
    }
}

// Once the offer is going, whether let go or bought, a tap on it buys nothing.
void UIPanel_Weekend_ShowLast::BuyItem() {
    // The definition is null until OnShowUI has registered it, while the button is already wired
    // in OnInitUI.
    if (IsHiding || !premiumCurrencyPackDefinition)
        return;
    Billing::Instance().TryMakePurchase(premiumCurrencyPackDefinition,
                                        Guard(this, [this](const Billing::Pack&) { HideSelf(); }));
}

Routine UIPanel_Weekend_ShowLast::OnHideUI() {
    co_await UIPanelBase::OnHideUI();
    // Reported after the hiding has finished, whether the panel was closed, left after a purchase
    // or had no items to offer, since all three go through HideSelf.
    Weekend::Instance().ShowLastRewardFinish();
}

// --- Help ---

void UIPanel_Weekend_Help::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("textMeshProUGUI_ticket", textMeshProUGUI_ticket);
    fields.Add("textMeshProUGUI_buyTip", textMeshProUGUI_buyTip);
    fields.Add("drawnObjectIcon", drawnObjectIcon);
}

Routine UIPanel_Weekend_Help::OnShowUI() {
    WriteTerm(textMeshProUGUI_ticket, "OtherSystem/GoldPass/Title");
    WriteTerm(textMeshProUGUI_buyTip, "OtherSystem/PremiumGoldPass/Guide");
    const Weekend& weekend = Weekend::Instance();
    // The icons are awaited before the base's show, so the panel does not appear ahead of them;
    // without a config they are left as they are.
    if (weekend.HasConfig && weekend.Config_Weekend.Rewards)
        co_await ShowLastTiersFreeRewards(drawnObjectIcon, *weekend.Config_Weekend.Rewards);
    co_await UIPanelBase::OnShowUI();
}

// --- The loading page ---

void UIPanel_Weekend_Loading::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("_slider", _slider);
    fields.Add("_loadText", _loadText);
}

void UIPanel_Weekend_Loading::SetProgress(float progress, float duration) {
    if (!_slider)
        return;
    // Ends a tween still running on the slider, or two would write its value in turn. A call for
    // 0.6 in the middle of a move to 0.3 carries on from the value reached so far.
    engine::Tweens::KillOn(_slider);
    engine::Tweens::To(_slider, &engine::Slider::Value, &engine::Slider::SetValue, progress, duration);
    UpdateLoadingText();
}

void UIPanel_Weekend_Loading::UpdateLoadingText() {
    Write(_loadText, Localised("Garden/Loading") + std::string(dotCount, '.'));
    // The dots run 0, 1, 2, 3 and back to 0, as (3 + 1) % 4 is 0. They advance with a call, not
    // with time, so from SetProgress they move one step per reported progress.
    dotCount = (dotCount + 1) % 4;
}
