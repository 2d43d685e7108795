/*
 * Draws the progress pass: a scrolling list of marks that pay event coins, with a countdown and a
 * buy button. The mission's count, the claims and the pass itself live in
 * ActivitySystem_EventShop, and rows and panel read them again at each refresh. OnShowUI fills the
 * texts, then CreateProgressTask takes a pooled row for each unclaimed mark and hands it the mark,
 * a fly target and a callback. A claim runs from the row to the shop, then to a coin flight whose
 * callback rewrites the panel's total. A purchase runs through Billing and ends in a refresh of
 * the rows.
 */
#include "events/event_shop/panels/ui_panel_event_shop_progress.h"

#include "data/definitions/match_object_definition.h"
#include "economy/billing/billing.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "engine/values/strings.h"
#include "events/event_shop/activity_system_event_shop.h"
#include "events/event_shop/panels/event_shop_ui.h"
#include "platform/time/timer_system.h"
#include "settings/text/script_localization.h"
#include "ui/framework/countdown.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_pool_manager.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(UI_EventShopProgress_Task);
REGISTER_COMPONENT(UIPanel_EventShopProgress);

namespace {

using Shop = ActivitySystem_EventShop;
using namespace event_shop_ui;
using hud::Show;

Shop& TheShop() {
    return Shop::Instance();
}

// The pass's store entry and the price it is worth until the store tells its own.
constexpr auto kPassSaveID = "EventShopProgress";
// Held as text for the pack definition but parsed with std::stoi when OnShowUI asks for the price,
// so it has to stay a decimal number: stoi throws on text that does not begin with one.
constexpr auto kPassPayID = "187";
constexpr float kPassPrice = 12.99f;

} // namespace

// --- A mark ---

void UI_EventShopProgress_Task::Describe(Fields& fields) {
    fields.Add("btn", btn);
    fields.Add("gO_Bg1", gO_Bg1);
    fields.Add("t_Desc", t_Desc);
    fields.Add("slider_Progress", slider_Progress);
    fields.Add("t_Progress", t_Progress);
    fields.Add("gO_Bg2", gO_Bg2);
    fields.Add("t_Desc2", t_Desc2);
    fields.Add("rewardRoot", rewardRoot);
    fields.Add("eventCoinTran", eventCoinTran);
    fields.Add("t_Points", t_Points);
    fields.Add("gO_Lock", gO_Lock);
}

// Rows come from a pool, so all that belongs to one mark is replaced here before anything is
// drawn. The mark is held by value, and later refreshes need no lookup in the config.
void UI_EventShopProgress_Task::SetItem(const EventShopProgressTask& task, Ref<SceneObject> flyTarget,
                                        std::function<void()> onClaimedCB) {
    progressTask = task;
    targetTrans = std::move(flyTarget);
    onClaimed = std::move(onClaimedCB);
    RefreshItem();
}

// Chooses between two faces of the row. With a count of 30, an unclaimed mark at 25 shows gO_Bg2
// and its claim text, while a mark at 50 shows gO_Bg1 with "30/50". The lock follows the pass
// alone, so a reached mark can show its claim face and the lock together.
void UI_EventShopProgress_Task::RefreshItem() {
    const Shop& shop = TheShop();
    const ActivityData_EventShopProgress& data = shop.Data_EventShopProgress;
    hud::Write(t_Points, fmt::format("{0}", progressTask.eventCoin));
    Show(gO_Lock, !data.buyProgressPass);
    // OnClaim hides this root, and a pooled row may still carry that state from its last mark.
    Show(rewardRoot, true);
    const bool reached =
        data.progress_Count >= progressTask.num && !shop.HasClaimedEventShopProgressTask(progressTask.num);
    Show(gO_Bg1, !reached);
    Show(gO_Bg2, reached);
    if (!reached) {
        // The lambda captures copies of the term, target and count rather than the row, so running
        // it again does not depend on which mark the row holds by then.
        hud::WriteLocalized(t_Desc, [term = shop.Config_EventShopProgress.missionDesc,
                                     target = shop.Config_EventShopProgress.targetPrefab, count = progressTask.num] {
            return DoSubstitutions(ScriptLocalization::Get(term), target, count);
        });
        if (slider_Progress)
            slider_Progress->SetValue(Share(data.progress_Count, progressTask.num));
        hud::Write(t_Progress, fmt::format("{0}/{1}", data.progress_Count, progressTask.num));
        return;
    }
    hud::WriteTerm(t_Desc2, "Script/RV_Progess_ClaimButton");
    if (btn) {
        // RefreshItem runs again on the same row, after a purchase for one, so the old
        // subscription is dropped first; otherwise one click would call OnClaim several times.
        btn->Clicked.UnsubscribeAll(this);
        btn->Clicked.Subscribe(this, &UI_EventShopProgress_Task::OnClaim);
    }
}

void UI_EventShopProgress_Task::OnClaim() {
    // The shop decides whether the mark can be paid. On a refusal the row stays as it was, with no
    // text change and no flight.
    if (!TheShop().TryClaimEventShopProgressTask(progressTask.num))
        return;
    hud::WriteTerm(t_Desc2, "TaskResult/Received");
    Show(rewardRoot, false);
    const Vector3 start = eventCoinTran ? eventCoinTran->Position() : Object()->Position();
    // The flight is given a fixed 5, whatever the mark's eventCoin is. The panel's total is
    // rewritten from the callback, not here.
    UISystem::Instance().PlayFlyTweenAsync({{"EventIcon_EventShopCoin", 5}}, start, targetTrans, {},
                                           Guard(this, [this] {
                                               if (onClaimed)
                                                   onClaimed();
                                           }));
}

// Fills the tokens of a mission text: "{#} x {NAME}" with a count of 5 and a known target becomes
// "5 x " and the target's name. {NAME}, {PLURAL} and {Lvl} are touched only when the target is a
// known key; for an empty or unknown target they stay in the text. {#} and {DNW} are replaced in
// either case.
std::string UI_EventShopProgress_Task::DoSubstitutions(std::string text, const std::string& targetPrefab, int count) {
    if (!targetPrefab.empty() && MatchObjectDefinition::ContainsKey(targetPrefab)) {
        if (const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(targetPrefab)) {
            const std::string level =
                definition->HasVisibleLevel() ? std::to_string(definition->VisibleLevel) : std::string("?");
            text = engine::Replace(text, "{NAME}", definition->Name());
            if (text.find("{PLURAL}") != std::string::npos)
                text = engine::Replace(text, "{PLURAL}", definition->NamePlural());
            text = engine::Replace(text, "{Lvl}", ScriptLocalization::Script::ObjectLevelLabel() + " " + level);
        } else {
            // The key is known but gave no definition: the level reads "?", and the name tokens
            // are left as they are.
            text = engine::Replace(text, "{Lvl}", ScriptLocalization::Script::ObjectLevelLabel() + " ?");
        }
    }
    text = engine::Replace(text, "{#}", std::to_string(count));
    return engine::Replace(text, "{DNW}", ScriptLocalization::Script::Goal_DoesNotWork());
}

// --- The panel ---

UIPanel_EventShopProgress::UIPanel_EventShopProgress()
    : premiumCurrencyPackDef(MakeShared<PremiumCurrencyPackDefinition>(kPassSaveID, kPassPayID, kPassPrice)) {}

void UIPanel_EventShopProgress::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("t_CountDown", t_CountDown);
    fields.Add("eventCoinTran", eventCoinTran);
    fields.Add("t_Points", t_Points);
    fields.Add("t_Title", t_Title);
    fields.Add("t_Desc", t_Desc);
    fields.Add("scrollRect", scrollRect);
    fields.Add("t_Pass_Desc", t_Pass_Desc);
    fields.Add("t_Pass", t_Pass);
    fields.Add("btn_Pass", btn_Pass);
    fields.Handler("OnInfo", this, &UIPanel_EventShopProgress::OnInfo);
    fields.Handler("OnBuyPass", this, &UIPanel_EventShopProgress::OnBuyPass);
}

void UIPanel_EventShopProgress::OnInfo() {
    OpenPopup(TheShop().Config_EventShop.UIPanel_EventShopProgress_Info);
}

// The track's marks come from their pool once the panel shows: their pictures are read with the panel's own.
void UIPanel_EventShopProgress::RowsToShow(pictures_ahead::Rows& rows) {
    if (const std::string& mark = TheShop().Config_EventShop.UI_EventShopProgress_Task; !mark.empty())
        rows.Template(mark);
}

Routine UIPanel_EventShopProgress::OnShowUI() {
    const Shop& shop = TheShop();
    const ActivityConfig_EventShopProgress& config = shop.Config_EventShopProgress;
    hud::WriteTerm(t_Title, config.title);
    hud::WriteTerm(t_Desc, config.desc_1);
    hud::WriteTerm(t_Pass_Desc, config.desc_2);
    RefreshEventCoin();
    co_await UIPanelBase::OnShowUI();
    // Set before CreateProgressTask, which spawns rows under this name; CleanProgressTask gives
    // them back to the pool under the same name.
    ui_ProgressTask = shop.Config_EventShop.UI_EventShopProgress_Task;
    co_await CreateProgressTask();
    if (shop.Data_EventShopProgress.buyProgressPass) {
        hud::WriteTerm(t_Pass, "UI/Btn/Active");
    } else {
        // Stands in until the price answer arrives through the callback below.
        hud::Write(t_Pass, "???");
        Billing::AddToPriceInfoWaitSearchList(std::stoi(kPassPayID),
                                              Guard(this,
                                                    [this](const Qelm::Purchase::BillingPriceInfo& price) {
                                                        const Shop& event = TheShop();
                                                        // The answer can come after the pass was bought or
                                                        // the event ended, so both are checked at that
                                                        // moment and a late price is dropped.
                                                        if (event.ActivityState_ == ActivityState::Playing &&
                                                            !event.Data_EventShopProgress.buyProgressPass)
                                                            hud::Write(t_Pass, price.Price);
                                                    }),
                                              true);
    }
    // Called once directly so that the countdown and the button are right at once, without waiting
    // for the first tick.
    UpdateCountDown();
    TimerSystem::OnUpdatePerSecond.Subscribe(this, &UIPanel_EventShopProgress::UpdateCountDown);
}

bool UIPanel_EventShopProgress::PassOnSale() {
    engine::DateTimeOffset end;
    return TheShop().CanShowProgressPass(end);
}

Routine UIPanel_EventShopProgress::OnHideUI() {
    if (const auto hud = CommonUISystem::Instance())
        hud->RefreshEventShopProgressTaskProgress();
    TimerSystem::OnUpdatePerSecond.Unsubscribe(this, &UIPanel_EventShopProgress::UpdateCountDown);
    co_await UIPanelBase::OnHideUI();
    // The rows go only after the base hide has finished, so the list stays filled while the panel
    // closes.
    CleanProgressTask(true);
}

Task<> UIPanel_EventShopProgress::CreateProgressTask() {
    CleanProgressTask(false);
    const Shop& shop = TheShop();
    // The marks are copied out and sorted by num, so the list climbs whatever order the dictionary
    // has, and the loop below holds no reference into the config while it waits for spawns.
    std::vector<EventShopProgressTask> marks;
    if (shop.Config_EventShopProgress.progressGoalsDic) {
        for (const auto& [count, task] : *shop.Config_EventShopProgress.progressGoalsDic)
            marks.push_back(task);
    }
    std::ranges::sort(marks, {}, &EventShopProgressTask::num);
    const Ref<SceneObject> content = scrollRect && scrollRect->Content() ? scrollRect->Content()->Object() : nullptr;
    if (!content || ui_ProgressTask.empty())
        co_return;
    for (const EventShopProgressTask& mark : marks) {
        if (TheShop().HasClaimedEventShopProgressTask(mark.num))
            continue;
        const Ref<SceneObject> object = co_await UIPoolManager::Instance()->Spawn(ui_ProgressTask, content);
        const Ref<UI_EventShopProgress_Task> row = object ? object->GetComponent<UI_EventShopProgress_Task>() : nullptr;
        // A failed spawn ends the loop, since the remaining marks would ask for the same prefab;
        // the rows made so far stay.
        if (!row)
            break;
        row->SetItem(mark, eventCoinTran, Guard(this, [this] { RefreshEventCoin(); }));
        cachedProgressTasksList.push_back(row);
    }
}

void UIPanel_EventShopProgress::CleanProgressTask(bool destroy) {
    // The member list is emptied before the first row is released, so it never holds rows already
    // destroyed or pooled, and a second call finds nothing to do.
    for (const Ref<UI_EventShopProgress_Task>& row : std::exchange(cachedProgressTasksList, {})) {
        if (!row)
            continue;
        if (destroy)
            Destroy(row->Object());
        else
            UIPoolManager::Instance()->UnSpawn(ui_ProgressTask, row->Object(), UIPoolManager::kDefaultCap);
    }
}

void UIPanel_EventShopProgress::RefreshProgressTask() {
    for (const Ref<UI_EventShopProgress_Task>& row : cachedProgressTasksList) {
        if (row)
            row->RefreshItem();
    }
}

void UIPanel_EventShopProgress::RefreshEventCoin() {
    hud::Write(t_Points, fmt::format("{0}", TheShop().Data_EventShop.eventCoins));
}

void UIPanel_EventShopProgress::UpdateCountDown() {
    engine::DateTimeOffset end;
    // The end moment is used only when the shop says the pass can be shown; otherwise the
    // countdown gets nullopt, not a default date.
    countdown::Write(t_CountDown, TheShop().CanShowProgressPass(end) ? std::optional(end) : std::nullopt);
    // A pass bought shows as active; one not bought goes from sale as its days end.
    Show(btn_Pass, TheShop().Data_EventShopProgress.buyProgressPass || PassOnSale());
}

void UIPanel_EventShopProgress::OnBuyPass() {
    // Checked again at the click, because the button's visibility is renewed only once a second
    // and may lag behind the end of the sale.
    if (TheShop().Data_EventShopProgress.buyProgressPass || !PassOnSale())
        return;
    Billing::Instance().TryMakePurchase(premiumCurrencyPackDef,
                                        Guard(this, [this](const Billing::Pack&) { RefreshProgressTask(); }));
}
