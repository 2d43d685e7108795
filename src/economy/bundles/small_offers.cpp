/*
 * Runs the HUD button of one timed offer and fills in the steps of an object chain. ShowOrHide and
 * EverySecond both lead to CheckForActiveBundles until it sets _bundleActive. That search picks
 * currentBundle, starts a timer if there is none and registers TimerListener, which then keeps the
 * countdown current and ends the offer. Clicks, Update and the stop all work on currentBundle, so
 * they do nothing before a bundle is found. The offer's state between sessions lies in the
 * database, as a status under the bundle's id and a flag that it was presented.
 */
#include "economy/bundles/small_offers.h"

#include "data/definitions/match_object_definition.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/shop_bookkeeping.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "game/levels/level_data.h"
#include "game/levels/level_data_manager.h"
#include "garden/objects/drawn_object.h"
#include "services/config/app_config.h"
#include "services/config/qz_event_definition.h"
#include "services/module/bundle_service.h"
#include "services/module/qz_services.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/in_level_ui_event_handler.h"

using Harrowick::Garden::EnumTimerStatus;

namespace {

constexpr auto kDidPresent = "did_present_baby_dragon_bundle_2";
// No bundle is offered before this moment: 2018-05-30 22:00 UTC.
constexpr long long kOffersOpen = 1527717600;

// The key is put in lower case before the lookup. The fallback decides what a missing entry means:
// the search passes 1, so a bundle without a status may still be offered, while Update passes 0,
// so it hides the button.
int StoredStatus(const std::string& id, int fallback) {
    return QzServices::GetDB()->GetInt(engine::ToLower(id), fallback);
}

void Present() {
    QzServices::GetDB()->SetItem(kDidPresent, true, true);
}

} // namespace

// --- The baby elves' pack ---

void Component_NGUI_ManualTimedOffer::Describe(Fields& fields) {
    HudEntry::Describe(fields);
    fields.Add("CountdownLabel", CountdownLabel);
}

void Component_NGUI_ManualTimedOffer::ShowOrHide(bool mayShow) {
    if (!mayShow) {
        hud::Show(Object(), false);
        return;
    }
    // Once the offer is active the search is not repeated, which keeps TimerListener from being
    // added again here.
    if (!_bundleActive)
        CheckForActiveBundles();
}

void Component_NGUI_ManualTimedOffer::EverySecond() {
    // Until the offer has been found, it is looked for once a second.
    if (!_bundleActive)
        CheckForActiveBundles();
}

void Component_NGUI_ManualTimedOffer::CheckForActiveBundles() {
    // Hidden first, so that each early return below leaves no button on the HUD. Only the end of a
    // full search shows it again.
    hud::Show(Object(), false);
    if (DrawnObject::TotalDragonPower < kDragonPowerNeeded || ShopSaveManager::HasPurchasedTimedBundleChest(kBundleId))
        return;
    const auto bundles = QzServices::GetBundleService();
    currentBundle = bundles ? bundles->GetBundle(kBundleId) : nullptr;
    if (!currentBundle)
        return;
    const bool presented = QzServices::GetDB()->GetBool(kDidPresent, false);
    // The config switch decides only about an offer not yet presented; one that the player has
    // seen goes on when the switch is turned off. A stored status other than 1 ends the search in
    // either case.
    if ((!presented && !MergeGameAppConfig::BABY_DRAGON_PACK_2_ENABLED()) || StoredStatus(kBundleId, 1) != 1) {
        currentBundle = nullptr;
        return;
    }
    const auto timers = QzServices::GetTimerService();
    Shared<Harrowick::Garden::TimerData> timer = timers->GetTimer(kBundleId);
    // Remembered before a timer is started below, because afterwards a new offer could not be told
    // from a running one.
    const bool hadTimer = static_cast<bool>(timer);
    if (!timer) {
        const auto pack = PremiumCurrencyPackDefinition::GetTimedBundleChestDefinition(kBundleId);
        // Without a pack updated from remote no status is written and no timer starts.
        // _bundleActive stays false, so EverySecond tries again.
        if (!pack || !pack->updatedWithRemote)
            return;
        QzServices::GetDB()->SetItem(kBundleId, static_cast<int>(BundleStatus::ACTIVE));
        bundles->StartBundleTimer(kBundleId, false);
        OnButtonClicked();
        Present();
        // Read again, since the pointer from before the start is null. The countdown below needs
        // the timer's remaining time.
        timer = timers->GetTimer(kBundleId);
        if (!timer)
            return;
    } else if (timer->Status == EnumTimerStatus::EXPIRED) {
        // Must come before currentBundle is cleared: the stop takes the id from it and returns at
        // once on null.
        StopTimerForCurrentBundle();
        currentBundle = nullptr;
        return;
    }
    // Also reached by an offer whose timer ran already but which was never presented. It opens by
    // itself only while no other UI is showing.
    if ((!hadTimer || !QzServices::GetDB()->GetBool(kDidPresent, false)) && IsReadyToShowTimedBundlePopup()) {
        OnButtonClicked();
        Present();
    }
    // The label is written before the button appears, so it does not wait for the listener's first
    // call.
    ShowTimeLeft(timer->RemainingTime);
    timers->AddListener(kBundleId, Bind(this, &Component_NGUI_ManualTimedOffer::TimerListener));
    hud::Show(Object(), true);
    _bundleActive = true;
}

void Component_NGUI_ManualTimedOffer::Update() {
    // The status is read from the database each time, so the button also goes when other code
    // changes it, without a call to this component.
    if (currentBundle && StoredStatus(currentBundle->ID, 0) != 1)
        hud::Show(Object(), false);
}

void Component_NGUI_ManualTimedOffer::TimerListener(const std::string&, double, double remaining,
                                                    EnumTimerStatus status) {
    if (status == EnumTimerStatus::EXPIRED)
        StopTimerForCurrentBundle();
    else
        ShowTimeLeft(remaining);
}

void Component_NGUI_ManualTimedOffer::ShowTimeLeft(double seconds) {
    hud::Write(CountdownLabel, QzEventDefinition::FormatTimeSpanWithUnits(engine::TimeSpan::FromSeconds(seconds)));
}

void Component_NGUI_ManualTimedOffer::StopTimerForCurrentBundle() {
    // The bundle may be null, as the search clears it for an offer that is not to run. After a
    // stop here it stays set; clearing it is left to the caller.
    if (!currentBundle)
        return;
    QzServices::GetDB()->SetItem(currentBundle->ID, static_cast<int>(BundleStatus::EXPIRED));
    if (const auto bundles = QzServices::GetBundleService())
        bundles->StopBundleTimer(currentBundle->ID);
    hud::Show(Object(), false);
}

void Component_NGUI_ManualTimedOffer::OnButtonClicked() {
    // Needs both a found bundle and a level's UI handler; if either is missing, the click has no
    // effect.
    if (currentBundle && InLevel_UIEventHandler::Instance())
        InLevel_UIEventHandler::Instance()->ShowTimedBundle(currentBundle);
}

bool Component_NGUI_ManualTimedOffer::IsReadyToShowTimedBundlePopup() {
    return !UISystem::Instance().HasInShowingUI();
}

bool Component_NGUI_ManualTimedOffer::IsTimedBundleAvailable(const std::string& bundleId,
                                                             const std::string& bundleUnlockLevel) {
    // Contains is asked first, so a level name that is not in the data gives null and the answer
    // false.
    const Shared<LevelData> level =
        LevelDataManager::LevelData_.Contains(bundleUnlockLevel) ? LevelDataManager::Get(bundleUnlockLevel) : nullptr;
    if (!level || !level->EverCompleted() || ShopSaveManager::HasPurchasedTimedBundleChest(bundleId))
        return false;
    // The opening moment itself counts as open.
    return engine::DateTimeOffset::UtcNow() >= engine::DateTimeOffset::FromUnixTimeSeconds(kOffersOpen);
}

REGISTER_HUD_ENTRY(Component_NGUI_ManualTimedOffer,
                   {.button = "btnBabyElvesOffer", .place = 91, .tick = hud::Tick::WithIcons, .tickPlace = 31});

// --- A step of a chain ---

void Component_ChainItem::Describe(Fields& fields) {
    fields.Add("icon", icon);
    fields.Add("nextArrow", nextArrow);
    fields.Add("nowArrow", nowArrow);
    fields.Add("lockObj", lockObj);
    fields.Add("text", text);
}

Task<> Component_ChainItem::Info(Shared<MatchObjectDefinition> def, bool isNow, bool isLast) {
    // Without a definition the step keeps whatever it showed before.
    if (!def)
        co_return;
    // Both NONE and Undiscovered count as undiscovered. Lock and icon are then shown the opposite
    // way round, never together.
    const bool undiscovered = def->DiscoveryState() == DiscoveryItemStateID::NONE ||
                              def->DiscoveryState() == DiscoveryItemStateID::Undiscovered;
    hud::Show(lockObj, undiscovered);
    hud::Show(icon, !undiscovered);
    // The icon is made only for a discovered object. Arrows and name are set after this wait, so
    // until it ends they still show their earlier state.
    if (!undiscovered && icon)
        drawnObject = co_await DrawnObject::CreateIcon_ForUIAsync(def->PrefabName, icon, false, true);
    hud::Show(nowArrow, isNow);
    hud::Show(nextArrow, !isLast);
    hud::WriteName(text, def);
}

Ref<SceneObject> Component_ChainItem::GetTweenTrans() const {
    // Null when the step has no icon, so callers have to check.
    return icon ? icon->Object() : nullptr;
}

REGISTER_COMPONENT(Component_ChainItem);
REGISTER_COMPONENT(Component_NGUI_GachaFree);
